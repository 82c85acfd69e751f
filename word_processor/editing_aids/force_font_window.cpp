#include "word_processor/editing_aids/force_font_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

constexpr int kForceListFileLine = 938, kForceOnlyAttrLine = 939, kForceParagraphLine = 941, kForceOffsetLine = 942, kForceNameIndexLine = 943,
              kForceLeftLine = 946, kForceTopLine = 947;
const QString kForceNoChange = QStringLiteral("--------");
const QString kForceListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");

// The list as last read while nothing changed it (run values).
QStringList &fontListCache() {
  static QStringList cache;
  return cache;
}
bool &fontListCached() {
  static bool cached = false;
  return cached;
}

// The baseline offset typed into the box: its leading number ("50 tw" is
// 50); none when the box does not begin with one.
std::optional<int> forceFontTypedOffset(const QString &text) {
  const QString t = text.trimmed();
  const int digit = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
  if (t.size() <= digit || !t.at(digit).isDigit()) return std::nullopt;
  const double v = leadingNumber(t);
  if (std::abs(v) > 32767) return std::nullopt;
  return int(std::lround(v));
}

}  // namespace

QStringList readFontList(const QByteArray &bytes) {
  QStringList names;
  for (QByteArray bytesOfLine : bytes.split('\n')) {
    if (bytesOfLine.endsWith('\r')) bytesOfLine.chop(1);
    // A name the writer could not put in the code page is UTF-8.
    const QString line = decodeFileLine(bytesOfLine);
    if (line.isEmpty() || line == kForceNoChange) continue;
    names << line;
  }
  return names;
}

QByteArray fontListBytes(const QStringList &entries) {
  QByteArray out;
  // A line break inside a name would make two entries of it.
  // A name the code page cannot hold goes as UTF-8, not as question marks.
  for (const QString &e : entries)
    out += encodeFileLine(QString(e).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))) + "\r\n";
  return out;
}

void ApplyForceFont(TextControl &t, const ForceFontChoice &c) {
  if (c.paragraphIfNoSelection && t.selLength() == 0) {
    // From after the line end before the caret up to the next line end,
    // that line end included: the paragraph mark takes the font too.
    const QString text = t.text();
    const int caret = t.selStart();
    int from = caret;
    while (from > 0 && text.at(from - 1) != QLatin1Char('\n') && text.at(from - 1) != QChar(0x2029)) --from;
    int to = caret;
    while (to < text.size() && text.at(to) != QLatin1Char('\n') && text.at(to) != QLatin1Char('\r') &&
           text.at(to) != QChar(0x2029))
      ++to;
    if (to < text.size() && text.at(to) == QLatin1Char('\r')) ++to;
    if (to < text.size() && (text.at(to) == QLatin1Char('\n') || text.at(to) == QChar(0x2029))) ++to;
    t.setSelStart(from);
    t.setSelLength(to - from);
  }
  if (!c.fontName.isEmpty()) t.setFontName(c.fontName);
  if (c.size > 0) t.setFontSize(c.size);
  const QString &a = c.attribute;
  if (c.onlyThis || a == QLatin1String("Normal")) {
    t.setFontItalic(0);
    t.setFontBold(0);
    t.setFontUnderline(0);
    t.setFontStrikethru(0);
    t.setBaseLine(0);
    t.setForeColor(0);
    t.setTextBkColor(0xFFFFFF);
  }
  if (a == QLatin1String("Boldface")) t.setFontBold(1);
  else if (a == QLatin1String("Italic")) t.setFontItalic(1);
  else if (a == QLatin1String("Bold+Italic")) {
    t.setFontBold(1);
    t.setFontItalic(1);
  } else if (a == QLatin1String("Underline")) t.setFontUnderline(1);
  else if (a == QLatin1String("Uppercase"))
    ReplaceSelectionCharacters(t, [](const QString &x) { return x.toUpper(); });
  else if (a == QLatin1String("Lowercase"))
    ReplaceSelectionCharacters(t, [](const QString &x) { return x.toLower(); });
  else if (a == QLatin1String("Superscript")) t.setBaseLine(c.baselineOffset);
  else if (a == QLatin1String("Subscript")) t.setBaseLine(-c.baselineOffset);
  else if (a == QLatin1String("Strikthru")) t.setFontStrikethru(1);
  else if (a == QLatin1String("Faded text")) t.setForeColor(0xE0E0E0);
}

void frmForceFont::forgetCachedList() {
  fontListCache().clear();
  fontListCached() = false;
}

frmForceFont::frmForceFont(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmForceFont"));
  setWindowTitle(QStringLiteral("Favourite fonts"));
  const auto list = [this](const char *name) {
    auto *l = new QListWidget(this);
    l->setObjectName(QLatin1String(name));
    l->installEventFilter(this);
    connect(l, &QListWidget::itemDoubleClicked, this, &frmForceFont::mnuApply_Click);
    return l;
  };
  const auto button = [this](const QString &caption, const char *name, std::function<void()> handler) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  lstName = list("lstName");
  lstSize = list("lstSize");
  lstAttr = list("lstAttr");
  lstSize->addItems({QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
                     QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                     QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                     QStringLiteral("24"), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36")});
  lstAttr->addItems({kForceNoChange, QStringLiteral("Normal"), QStringLiteral("Boldface"), QStringLiteral("Italic"),
                     QStringLiteral("Bold+Italic"), QStringLiteral("Underline"), QStringLiteral("Uppercase"),
                     QStringLiteral("Lowercase"), QStringLiteral("Superscript"), QStringLiteral("Subscript"),
                     QStringLiteral("Strikthru"), QStringLiteral("Faded text")});
  cboSubSuper = new QComboBox(this);
  cboSubSuper->setObjectName(QStringLiteral("cboSubSuper"));
  cboSubSuper->setEditable(true);
  cboSubSuper->addItems({QStringLiteral("24"), QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("48"),
                         QStringLiteral("64"), QStringLiteral("72")});
  chkOnlyAttr = new QCheckBox(QStringLiteral("&Only this attribute"), this);
  chkOnlyAttr->setObjectName(QStringLiteral("chkOnlyAttr"));
  chkForceFontParagraph = new QCheckBox(QStringLiteral("Format paragraph when no text selected"), this);
  chkForceFontParagraph->setObjectName(QStringLiteral("chkForceFontParagraph"));
  lblFontList = new QLabel(this);
  lblFontList->setObjectName(QStringLiteral("lblFontList"));
  lblFontList->setWordWrap(true);
  cmdApply = button(QStringLiteral("&Apply"), "cmdApply", [this] { mnuApply_Click(); });
  cmdGetList = button(QStringLiteral("&List"), "cmdGetList", [this] { mnuGetList_Click(); });
  cmdSave = button(QStringLiteral("&Save"), "cmdSave", [this] { SaveFontList(1); });
  cmdAddFont = button(QStringLiteral("&Font"), "cmdAddFont", [this] { mnuAddFont_Click(); });
  cmdDelete = button(QStringLiteral("&Remove"), "cmdDelete", [this] { mnuRemove_Click(); });
  cmdCancel = button(QStringLiteral("E&xit"), "cmdCancel", [this] { reject(); });

  menuBar = new QMenuBar(this);
  const auto menu = [this](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  menu("mnuApply", QStringLiteral("&Apply"), [this] { mnuApply_Click(); });
  menu("mnuGetList", QStringLiteral("&List"), [this] { mnuGetList_Click(); });
  menu("mnuSave", QStringLiteral("&Save"), [this] { SaveFontList(1); });
  menu("mnuAddFont", QStringLiteral("&Font"), [this] { mnuAddFont_Click(); });
  menu("mnuRemove", QStringLiteral("&Remove"), [this] { mnuRemove_Click(); });
  menu("mnuExit", QStringLiteral("E&xit"), [this] { reject(); });

  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  lists->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  lists->addWidget(lstName, 1, 0);
  lists->addWidget(lstSize, 1, 1);
  lists->addWidget(lstAttr, 1, 2);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(1, 1);
  lists->setColumnStretch(2, 2);
  auto *options = new QHBoxLayout;
  options->addWidget(chkOnlyAttr);
  options->addWidget(chkForceFontParagraph);
  options->addStretch(1);
  options->addWidget(new QLabel(QStringLiteral("Baseline"), this));
  options->addWidget(cboSubSuper);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdAddFont, cmdDelete, cmdGetList, cmdSave}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(lists, 1);
  layout->addLayout(options);
  layout->addWidget(lblFontList);
  layout->addLayout(buttons);

  ScribeSettings &s = G().settings;
  chkOnlyAttr->setChecked(s.number(kForceOnlyAttrLine) == 1);
  chkForceFontParagraph->setChecked(s.number(kForceParagraphLine) == 1);
  const QString offset = QString::number(s.number(kForceOffsetLine));
  if (const int at = cboSubSuper->findText(offset); at >= 0) cboSubSuper->setCurrentIndex(at);
  else cboSubSuper->setEditText(offset);
  connect(chkOnlyAttr, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kForceOnlyAttrLine, on ? 1 : 0); });
  connect(chkForceFontParagraph, &QCheckBox::clicked, this, &frmForceFont::StoreParagraphOption);
  connect(cboSubSuper, &QComboBox::currentTextChanged, this, [](const QString &text) {
    if (const std::optional<int> v = forceFontTypedOffset(text)) G().settings.set(kForceOffsetLine, *v);
  });

  resize(560, 420);
  if (s.number(kForceLeftLine) > 0 || s.number(kForceTopLine) > 0)
    move(twipsToPixels(int(s.number(kForceLeftLine))), twipsToPixels(int(s.number(kForceTopLine))));
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  ReadFontList();
  const auto select = [&s](QListWidget *l, int line) {
    const int row = int(s.number(line));
    l->setCurrentRow(row >= 0 && row < l->count() ? row : 0);
  };
  select(lstName, kForceNameIndexLine);
  select(lstSize, kForceNameIndexLine + 1);
  select(lstAttr, kForceNameIndexLine + 2);
  lblFontList->setText(s.text(kForceListFileLine));
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  QTimer::singleShot(0, lstName, [this] { lstName->setFocus(); });
}

void frmForceFont::showModal(QWidget *parent) {
  frmForceFont window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmForceFont::ReadFontList() {
  lstName->clear();
  if (fontListCached()) {
    lstName->addItems(fontListCache());
    return;
  }
  // "--------" (no change of font) is entry 0 whatever the file holds, so
  // that a font added to a list without a file is one that applies.
  lstName->addItem(kForceNoChange);
  const QString path = G().settings.text(kForceListFileLine);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ReportMissingFile(path, 0);
    return;
  }
  fontListCache() = {kForceNoChange};
  QFile file(path);
  readFailed_ = false;
  // The list goes back to its file without a question as the window
  // closes: a file not read as a list is not written over.
  if (!file.open(QIODevice::ReadOnly)) {
    readFailed_ = true;
    fontListCached() = false;
    return;
  }
  const QByteArray bytes = file.size() > (1 << 24) ? QByteArray() : file.readAll();
  if (bytes.isEmpty() != (file.size() == 0) || bytes.left(4096).contains('\0')) {
    readFailed_ = true;
    fontListCached() = false;
    msgBox(QStringLiteral("Not a list of fonts; it is not written over: ") + path, mb::OkOnly | mb::Exclamation);
    return;
  }
  const QStringList names = readFontList(bytes);
  fontListCache() += names;
  lstName->addItems(names);
  lblFontList->setText(path);
  altered = false;
  fontListCached() = true;
}

bool frmForceFont::SaveFontList(int ask) {
  ScribeSettings &s = G().settings;
  if (ask == 1) {
    TextWindowPick pick;
    pick.save = true;
    pick.pattern = kForceListPattern;
    pick.title = QStringLiteral("Save list of fonts");
    pick.proposed = s.text(kForceListFileLine);
    const std::optional<QString> answer = PickToolFile(this, pick);
    if (!answer || answer->isEmpty()) return true;
    s.set(kForceListFileLine, *answer);
  }
  // An unchanged list needs no writing on the way out; a list the user
  // saves is written, also to a name that does not exist yet.
  if (ask == 0 && (!altered || readFailed_)) return true;
  const QString path = s.text(kForceListFileLine);
  if (path.isEmpty()) return true;
  QStringList entries;
  for (int i = 0; i < lstName->count(); ++i) entries << lstName->item(i)->text();
  QString error;
  if (!writeWholeFile(path, fontListBytes(entries), &error)) {
    ReportFileError(path, false, error, true);
    return false;
  }
  lblFontList->setText(path);
  altered = false;
  readFailed_ = false;
  fontListCached() = false;
  lstName->setFocus();
  return true;
}

void frmForceFont::mnuGetList_Click() {
  TextWindowPick pick;
  pick.pattern = kForceListPattern;
  pick.title = QStringLiteral("Get list of fonts");
  pick.proposed = G().settings.text(kForceListFileLine);
  const std::optional<QString> answer = PickToolFile(this, pick);
  if (!answer || answer->isEmpty()) return;
  // The changed list goes back to the file it came from first; when that
  // fails (said) it stays shown, to be saved elsewhere or kept on closing.
  if (altered && !SaveFontList(0)) return;
  G().settings.set(kForceListFileLine, *answer);
  fontListCached() = false;
  ReadFontList();
}

void frmForceFont::mnuAddFont_Click() {
  const ScribeSettings &s = G().settings;
  QFont start;
  if (const QString name = s.text(632); !name.isEmpty()) start.setFamily(name);
  if (const qint64 size = s.number(633); size > 0 && size <= 400) start.setPointSize(int(size));
  start.setBold(s.number(634) != 0);
  start.setItalic(s.number(635) != 0);
  const std::optional<QFont> chosen = ChooseFont(this, start);
  if (!chosen || chosen->family().isEmpty()) return;
  lstName->addItem(chosen->family());
  lstName->setCurrentRow(lstName->count() - 1);
  altered = true;
  fontListCached() = false;
}

void frmForceFont::mnuRemove_Click() {
  QListWidgetItem *item = lstName->currentItem();
  if (!item) return;
  if (msgBox(QStringLiteral("Delete this font from list?\r\n\r\n") + item->text(), mb::YesNo | mb::Question) != mb::Yes)
    return;
  delete lstName->takeItem(lstName->row(item));
  altered = true;
  fontListCached() = false;
}

void frmForceFont::StoreParagraphOption() {
  G().settings.set(kForceParagraphLine, chkForceFontParagraph->isChecked() ? 1 : 0);
}

void frmForceFont::mnuApply_Click() {
  ScribeSettings &s = G().settings;
  s.set(kForceOnlyAttrLine, chkOnlyAttr->isChecked() ? 1 : 0);
  StoreParagraphOption();
  if (const std::optional<int> offset = forceFontTypedOffset(cboSubSuper->currentText()))
    s.set(kForceOffsetLine, *offset);
  DocumentWindowBase *w = ActiveDocument();
  if (w && w->TXTextControl1) {
    ForceFontChoice c;
    if (lstName->currentRow() > 0 && lstName->currentItem()->text() != kForceNoChange) c.fontName = lstName->currentItem()->text();
    if (lstSize->currentRow() > 0) c.size = lstSize->currentItem()->text().toInt();
    c.attribute = lstAttr->currentItem() ? lstAttr->currentItem()->text() : QString();
    c.onlyThis = s.number(kForceOnlyAttrLine) == 1;
    c.paragraphIfNoSelection = s.number(kForceParagraphLine) == 1;
    c.baselineOffset = int(s.number(kForceOffsetLine));
    ApplyForceFont(*w->TXTextControl1, c);
    MarkActiveTextAltered();
  }
  accept();
}

bool frmForceFont::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == lstName || watched == lstSize || watched == lstAttr)) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->text() == QStringLiteral("-")) {
      mnuApply_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmForceFont::done(int result) {
  ScribeSettings &s = G().settings;
  s.set(kForceLeftLine, pixelsToTwips(x()));
  s.set(kForceTopLine, pixelsToTwips(y()));
  s.set(kForceNameIndexLine, std::max(0, lstName->currentRow()));
  s.set(kForceNameIndexLine + 1, std::max(0, lstSize->currentRow()));
  s.set(kForceNameIndexLine + 2, std::max(0, lstAttr->currentRow()));
  SaveFontList(0);
  QDialog::done(result);
  FocusActiveText();
}

}  // namespace vh::scribe
