#include "word_processor/editing_aids/style_sheets_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/editing_aids/heading_fonts_window.h"

namespace vh::scribe {

namespace {

constexpr int kKeepAsDefaultLine = 828;

QFont fontOf(const QString &name, const QString &size, const QString &bold, const QString &italic) {
  QFont f;
  if (!name.trimmed().isEmpty()) f.setFamily(name.trimmed());
  if (const int points = size.trimmed().toInt(); points > 0 && points <= 400) f.setPointSize(points);
  f.setBold(bold.trimmed().toInt() != 0);
  f.setItalic(italic.trimmed().toInt() != 0);
  return f;
}

QString folderOf(const QString &path) {
  const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
  return last < 0 ? QString() : path.left(last + 1);
}

}  // namespace

frmStyleSheets::frmStyleSheets(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStyleSheets"));
  setWindowTitle(QStringLiteral("Available style sheet features"));
  const auto label = [this](const char *name) {
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(80);
    return l;
  };
  const auto button = [this](const QString &caption, const char *name) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  for (int i = 0; i < 4; ++i) {
    lblHeading[i] = label("lblHeading");
    lblHeading[i]->setObjectName(QStringLiteral("lblHeading%1").arg(i + 1));
  }
  lblDefaultFont = label("lblDefaultFont");
  lblCustomFont = label("lblCustomFont");
  lblParaSpacingBefore = label("lblParaSpacingBefore");
  lblParaSpacingAfter = label("lblParaSpacingAfter");
  lblLineSpacing = label("lblLineSpacing");
  lblAlignment = label("lblAlignment");
  lblTabSetting = label("lblTabSetting");
  lblFolder = label("lblFolder");
  lblFolder->setWordWrap(true);
  txtStyleSheet = new QLineEdit(this);
  txtStyleSheet->setObjectName(QStringLiteral("txtStyleSheet"));
  txtStyleSheet->setReadOnly(true);
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  chkLoadStyleOnStartup = new QCheckBox(QStringLiteral("Load style sheet on startup"), this);
  chkLoadStyleOnStartup->setObjectName(QStringLiteral("chkLoadStyleOnStartup"));
  chkYesDefaultStyleSheet = new QCheckBox(QStringLiteral("Keep this as default"), this);
  chkYesDefaultStyleSheet->setObjectName(QStringLiteral("chkYesDefaultStyleSheet"));
  cmdHeadings = button(QStringLiteral("&Font/headings"), "cmdHeadings");
  cmdParagraph = button(QStringLiteral("&Paragraph"), "cmdParagraph");
  cmdSpacing = button(QStringLiteral("&Spacing"), "cmdSpacing");
  cmdAlign = button(QStringLiteral("Alig&nment"), "cmdAlign");
  cmdTabs = button(QStringLiteral("&Tabs"), "cmdTabs");
  cmdHelpText = button(QStringLiteral("&Help"), "cmdHelpText");
  cmdAccept = button(QStringLiteral("&Accept"), "cmdAccept");
  cmdCancel = button(QStringLiteral("E&xit"), "cmdCancel");
  cmdGetStyleSheet = button(QStringLiteral("Get style sheet..."), "cmdGetStyleSheet");
  cmdSaveStyleSheet = button(QStringLiteral("Save style sheet..."), "cmdSaveStyleSheet");

  OfficeMenu1 = new QMenuBar(this);
  OfficeMenu1->setObjectName(QStringLiteral("OfficeMenu1"));
  const auto menu = [this](const char *name, const QString &caption, void (frmStyleSheets::*handler)()) {
    QAction *a = OfficeMenu1->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, handler);
  };
  menu("mnuHeadings", QStringLiteral("&Font/headings"), &frmStyleSheets::mnuHeadings_Click);
  menu("mnuParagraph", QStringLiteral("&Paragraph"), &frmStyleSheets::mnuParagraph_Click);
  menu("mnuSpacing", QStringLiteral("&Spacing"), &frmStyleSheets::mnuSpacing_Click);
  menu("mnuAlign", QStringLiteral("Alig&nment"), &frmStyleSheets::mnuAlign_Click);
  menu("mnuTabs", QStringLiteral("&Tabs"), &frmStyleSheets::mnuTabs_Click);
  menu("mnuHelpText", QStringLiteral("&Help"), &frmStyleSheets::mnuHelpText_Click);
  menu("mnuAccept", QStringLiteral("&Accept"), &frmStyleSheets::mnuAccept_Click);
  QAction *exit = OfficeMenu1->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  auto *values = new QGridLayout;
  int row = 0;
  const auto add = [&](const QString &caption, QLabel *value, QPushButton *change = nullptr) {
    values->addWidget(new QLabel(caption, this), row, 0);
    values->addWidget(value, row, 1);
    if (change) values->addWidget(change, row, 2);
    ++row;
  };
  for (int i = 0; i < 4; ++i) add(QString(), lblHeading[i], i == 0 ? cmdHeadings : nullptr);
  add(QStringLiteral("Default font "), lblDefaultFont);
  add(QStringLiteral("Custom font "), lblCustomFont);
  values->addWidget(new QLabel(QStringLiteral("Paragraph spacing"), this), row++, 0, 1, 3);
  add(QStringLiteral("Before"), lblParaSpacingBefore, cmdParagraph);
  add(QStringLiteral("After"), lblParaSpacingAfter);
  add(QStringLiteral("Line spacing  "), lblLineSpacing, cmdSpacing);
  add(QStringLiteral("Alignment  "), lblAlignment, cmdAlign);
  add(QStringLiteral("Tab setting "), lblTabSetting, cmdTabs);
  values->setColumnStretch(1, 1);

  auto *sheetRow = new QHBoxLayout;
  sheetRow->addWidget(new QLabel(QStringLiteral("Style sheet "), this));
  sheetRow->addWidget(txtStyleSheet, 1);
  sheetRow->addWidget(cmdGetStyleSheet);
  sheetRow->addWidget(cmdSaveStyleSheet);
  auto *left = new QVBoxLayout;
  left->addLayout(values);
  left->addWidget(chkLoadStyleOnStartup);
  left->addWidget(chkYesDefaultStyleSheet);
  left->addStretch(1);
  auto *right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Style sheets in same directory as on left:"), this));
  right->addWidget(lblFolder);
  right->addWidget(File1, 1);
  auto *middle = new QHBoxLayout;
  middle->addLayout(left, 3);
  middle->addLayout(right, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdHelpText);
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(OfficeMenu1);
  layout->addLayout(sheetRow);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);

  connect(cmdHeadings, &QPushButton::clicked, this, &frmStyleSheets::mnuHeadings_Click);
  connect(cmdParagraph, &QPushButton::clicked, this, &frmStyleSheets::mnuParagraph_Click);
  connect(cmdSpacing, &QPushButton::clicked, this, &frmStyleSheets::mnuSpacing_Click);
  connect(cmdAlign, &QPushButton::clicked, this, &frmStyleSheets::mnuAlign_Click);
  connect(cmdTabs, &QPushButton::clicked, this, &frmStyleSheets::mnuTabs_Click);
  connect(cmdHelpText, &QPushButton::clicked, this, &frmStyleSheets::mnuHelpText_Click);
  connect(cmdAccept, &QPushButton::clicked, this, &frmStyleSheets::mnuAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdGetStyleSheet, &QPushButton::clicked, this, &frmStyleSheets::cmdGetStyleSheet_Click);
  connect(cmdSaveStyleSheet, &QPushButton::clicked, this, &frmStyleSheets::cmdSaveStyleSheet_Click);
  connect(File1, &QListWidget::itemDoubleClicked, this, &frmStyleSheets::File1_DblClick);

  ScribeSettings &s = G().settings;
  chkLoadStyleOnStartup->setChecked(s.number(line::StyleSheetAtStart) == 1);
  chkYesDefaultStyleSheet->setChecked(s.number(kKeepAsDefaultLine) == 1);
  connect(chkLoadStyleOnStartup, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(line::StyleSheetAtStart, on ? 1 : 0); });
  connect(chkYesDefaultStyleSheet, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(kKeepAsDefaultLine, on ? 1 : 0); });

  resize(720, 480);
  // The default sheet is read (not applied) as the window opens; a
  // missing one leaves the values the program holds and the path empty.
  const QString defaultSheet = s.text(line::StyleSheetFile);
  if (!defaultSheet.isEmpty() && QFileInfo(defaultSheet).isFile() && readSheet(defaultSheet)) {
    currentPath_ = defaultSheet;
    txtStyleSheet->setText(currentPath_);
  }
  showSheet();
  lblFolder->setText(folderOf(currentPath_));
  listFolder();
  ApplyWindowStyle(this);
}

void frmStyleSheets::showModal(QWidget *parent) {
  frmStyleSheets window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmStyleSheets::done(int result) {
  Host::current().setValue(QStringLiteral("StyleCallerCode"), 0);
  QDialog::done(result);
}

void frmStyleSheets::showFonts() {
  const QStringList sheet = CollectStyleSheet();
  const auto show = [&sheet](QLabel *l, int first, const QString &caption) {
    l->setText(caption.isEmpty() ? sheet.at(first) + QStringLiteral(" -- ") + sheet.at(first + 1).trimmed() : caption);
    l->setFont(fontOf(sheet.at(first), sheet.at(first + 1), sheet.at(first + 2), sheet.at(first + 3)));
  };
  // The heading labels name their level in the level's font; the two
  // other fonts name themselves.
  for (int i = 0; i < 4; ++i) show(lblHeading[i], 1 + i * 4, QStringLiteral("Heading %1").arg(i + 1));
  show(lblDefaultFont, 17, QString());
  show(lblCustomFont, 21, QString());
}

// The sheet just read: its fonts are the program's now; its spacing
// becomes the spacing the window writes back, its three texts the labels'.
void frmStyleSheets::showSheet() {
  const QStringList &held = G().StyleSheetLines;
  const auto at = [&held](int n) { return n < held.size() ? held.at(n).trimmed() : QString(); };
  ScribeSettings &s = G().settings;
  bool ok = false;
  if (const double before = at(25).toDouble(&ok); ok) s.set(line::SpaceBeforeLine, before);
  if (const double after = at(26).toDouble(&ok); ok) s.set(line::SpaceAfterLine, after);
  lblParaSpacingBefore->setText(numberText(s.real(line::SpaceBeforeLine)));
  lblParaSpacingAfter->setText(numberText(s.real(line::SpaceAfterLine)));
  if (!held.isEmpty()) {
    lblLineSpacing->setText(at(27));
    lblAlignment->setText(at(28));
    lblTabSetting->setText(at(29));
  }
  showFonts();
}

void frmStyleSheets::listFolder() {
  File1->clear();
  const QString folder = lblFolder->text().isEmpty() ? QDir::currentPath() : lblFolder->text();
  const QStringList names =
      QDir(folder).entryList({QStringLiteral("*.sty")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  File1->addItems(names);
  File1->setProperty("folder", folder);
}

void frmStyleSheets::mnuHeadings_Click() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("StyleCallerCode"), 34);
  h.setValue(QStringLiteral("FormatToolCaller"), 34);
  frmFontsForAltDigit::showModal(this);
  h.setValue(QStringLiteral("FormatToolCaller"), 0);
  h.setValue(QStringLiteral("StyleCallerCode"), 0);
  showFonts();
}

void frmStyleSheets::mnuParagraph_Click() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("StyleResultText"), QString());
  h.setValue(QStringLiteral("StyleCallerCode"), 31);
  h.setValue(QStringLiteral("FormatToolCaller"), 31);
  frmParaSpacing::showModal(nullptr, this);
  h.setValue(QStringLiteral("FormatToolCaller"), 0);
  h.setValue(QStringLiteral("StyleCallerCode"), 0);
  lblParaSpacingBefore->setText(numberText(G().settings.real(line::SpaceBeforeLine)));
  lblParaSpacingAfter->setText(numberText(G().settings.real(line::SpaceAfterLine)));
}

QString frmStyleSheets::chooseFromIndentWindow(int code) {
  TextControl untouched;
  return vh::chooseFromIndentWindow(code, untouched, this).trimmed();
}

// Closed without a choice the sheet keeps its text: an empty line would
// leave the sheet without a line spacing.
void frmStyleSheets::mnuSpacing_Click() {
  if (const QString chosen = chooseFromIndentWindow(30); !chosen.isEmpty()) lblLineSpacing->setText(chosen);
}

void frmStyleSheets::mnuAlign_Click() {
  if (const QString chosen = chooseFromIndentWindow(32); !chosen.isEmpty()) lblAlignment->setText(chosen);
}

void frmStyleSheets::mnuTabs_Click() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("IndentMode"), 0);
  h.setValue(QStringLiteral("StyleResultText"), QString());
  h.setValue(QStringLiteral("StyleCallerCode"), 33);
  h.setValue(QStringLiteral("CallerCode"), 0);
  // The tab-width window works on a text of its own here; the width it
  // leaves is the sheet's when one of its list entries has it.
  int width = tabEntryTwips(lblTabSetting->text());
  if (width <= 0) width = G().IndentStep > 0 ? G().IndentStep : 567;
  TextControl untouched;
  frmTabWidth::showModal(untouched, width, this);
  h.setValue(QStringLiteral("StyleCallerCode"), 0);
  const bool metric = h.keptValue(QStringLiteral("RulerUnit"), 1440).toInt() != 1440;
  if (const QString entry = tabEntryText(width, metric); !entry.isEmpty()) lblTabSetting->setText(entry);
}

void frmStyleSheets::mnuHelpText_Click() {
  const QString path = QDir(G().programFolder).filePath(QStringLiteral("VH_Scribe_StyleHelp.rtf"));
  if (!QFileInfo(path).isFile()) {
    ReportMissingFile(path, 0);
    return;
  }
  text_viewer::frmShowText::showFile(path, this);
}

bool frmStyleSheets::writeStyleSheet() {
  const QStringList sheet = CollectStyleSheet(lblLineSpacing->text(), lblAlignment->text(), lblTabSetting->text());
  // A text the program holds open is never written over by a sheet: its
  // window would go on showing, and later save, what is no longer there.
  if (IsFileAlreadyLoaded(currentPath_)) return false;
  QString error;
  if (!WriteStyleSheetFile(currentPath_, sheet, &error)) {
    ReportFileError(currentPath_, false, error, true);
    return false;
  }
  G().StyleSheetLines = sheet;
  txtStyleSheet->setText(currentPath_);
  return true;
}

void frmStyleSheets::mnuAccept_Click() {
  // A sheet never chosen or saved needs a name first; so does one that
  // held more than the 29 values, or text where a number goes, which is
  // not written over.
  if (currentPath_.isEmpty() || !currentCheck_.whole()) {
    if (!currentPath_.isEmpty()) {
      QString found;
      switch (currentCheck_.fault) {
        case ValueFileFault::NotANumber:
          found = QStringLiteral("holds no number on its line %1").arg(currentCheck_.line);
          break;
        case ValueFileFault::NotText: found = QStringLiteral("is not text"); break;
        default: found = QStringLiteral("holds more than its 29 values"); break;
      }
      msgBox(QStringLiteral("This style sheet ") + found + QStringLiteral(" and is not written over: ") + currentPath_,
             mb::OkOnly | mb::Exclamation);
    }
    if (!saveUnderName()) return;
  } else if (!writeStyleSheet()) {
    return;
  }
  // Only a text that holds nothing yet takes the sheet's formats.
  DocumentWindowBase *w = ActiveDocument();
  if (w && w->TXTextControl1 && w->TXTextControl1->text().trimmed().isEmpty()) {
    w->TXTextControl1->selectAll();
    ApplyStyleSheet(G().StyleSheetLines, true);
  }
  Host::current().DialogResult = 1;
  accept();
}

void frmStyleSheets::cmdGetStyleSheet_Click() {
  TextWindowPick pick;
  pick.pattern = QStringLiteral("*.sty");
  pick.title = QStringLiteral("Select style sheet");
  pick.proposed = currentPath_;
  const std::optional<QString> path = PickToolFile(this, pick);
  // A name that names no file is ignored; one that cannot be read is said
  // by the reader and the shown sheet stays.
  if (path && !path->isEmpty() && QFileInfo(*path).isFile() && readSheet(*path)) {
    currentPath_ = *path;
    txtStyleSheet->setText(currentPath_);
    showSheet();
  }
  if (G().settings.number(kKeepAsDefaultLine) == 1) G().settings.set(line::StyleSheetFile, currentPath_);
  lblFolder->setText(folderOf(currentPath_));
  listFolder();
}

void frmStyleSheets::cmdSaveStyleSheet_Click() { saveUnderName(); }

bool frmStyleSheets::readSheet(const QString &path) {
  ValueFileCheck check;
  if (!ReadStyleSheetFileAt(path, false, &check)) return false;
  currentCheck_ = check;
  return true;
}

bool frmStyleSheets::saveUnderName() {
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = QStringLiteral("*.sty");
  pick.title = QStringLiteral("Save style sheet");
  pick.proposed = currentPath_;
  const std::optional<QString> path = PickToolFile(this, pick);
  if (!path || path->isEmpty()) return false;
  const QString before = currentPath_;
  currentPath_ = *path;
  // A sheet that could not be written is not the one shown.
  if (!writeStyleSheet()) {
    currentPath_ = before;
    return false;
  }
  currentCheck_ = {};
  lblFolder->setText(folderOf(currentPath_));
  listFolder();
  return true;
}

void frmStyleSheets::File1_DblClick() {
  QListWidgetItem *item = File1->currentItem();
  if (!item) return;
  const QString path = QDir(File1->property("folder").toString()).filePath(item->text());
  if (!readSheet(path)) return;
  currentPath_ = path;
  txtStyleSheet->setText(currentPath_);
  showSheet();
}

}  // namespace vh::scribe
