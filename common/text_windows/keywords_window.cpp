#include "common/text_windows/keywords_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

const QString kKeywordBegin = QStringLiteral("Keywords.Begin"), kKeywordEnd = QStringLiteral("Keywords.End"),
              kKeywordBack = QStringLiteral("Keywords.BackColour"), kKeywordFore = QStringLiteral("Keywords.ForeColour"),
              kKeywordsPlace = QStringLiteral("Keywords"), kEntryPlace = QStringLiteral("KeywordEntry"),
              kListFile = QStringLiteral("KeywordEntry.ListFile");
const QString kListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");

QPointer<frmKeyWords> &keywordsWindow() {
  static QPointer<frmKeyWords> window;
  return window;
}

QPushButton *keywordButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

// The program's settings line where it binds one (so that a change made
// elsewhere is seen), else a value kept for the run.
QVariant keywordSetting(const QString &role, const QVariant &fallback = QVariant()) {
  const Host &h = Host::current();
  return h.hasSetting(role) ? h.setting(role, fallback) : h.value(role, fallback);
}
void setKeywordSetting(const QString &role, const QVariant &value) {
  Host &h = Host::current();
  if (h.hasSetting(role)) h.setSetting(role, value);
  else h.setValue(role, value);
}

void reportOptionNotAvailableNow() { msgBox(QStringLiteral("Option not available now."), mb::OkOnly | mb::Information); }

// An unsaved list asks before it goes; this is the writer both dialogs use.
bool writeKeywordLines(const QString &path, const QStringList &lines, QWidget *parent) {
  // A text open in a document window is that window's to save.
  if (SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), parent)) return false;
  QString error;
  if (writeListFile(path, lines, &error)) return true;
  msgBox(QStringLiteral("The file could not be saved:") + kCrLf + kCrLf + path + kCrLf + kCrLf + error,
         mb::OkOnly | mb::Critical);
  return false;
}

}  // namespace

KeywordMarkers keywordMarkersSetting() {
  return {keywordSetting(kKeywordBegin).toString(), keywordSetting(kKeywordEnd).toString()};
}

// --- The keywords window -------------------------------------------------------

frmKeyWords::frmKeyWords(KeywordsEdition edition, bool settingsOnlyMode, QWidget *parent)
    : QDialog(parent), settingsOnly(settingsOnlyMode), edition_(std::move(edition)) {
  setObjectName(QStringLiteral("frmKeyWords"));
  setWindowTitle(QStringLiteral("Keywords"));
  auto *outer = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  lstKeyWords = objectNamed(new QListWidget(this), "lstKeyWords");
  lstKeyWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstKeyWords->setMinimumWidth(240);
  lstKeyWords->installEventFilter(this);
  left->addWidget(lstKeyWords);
  lstKeywordPosition = objectNamed(new QListWidget(this), "lstKeywordPosition");
  lstKeywordPosition->hide();
  outer->addLayout(left, 1);

  auto *markers = new QGroupBox(this);
  auto *mg = new QGridLayout(markers);
  mg->addWidget(new QLabel(QStringLiteral("Beginning marker"), markers), 0, 0);
  txtBegin = objectNamed(new QLineEdit(markers), "txtBegin");
  mg->addWidget(txtBegin, 1, 0);
  cmdEndnoteCharLeft = keywordButton(markers, "cmdEndnoteCharLeft", QStringLiteral("..."));
  mg->addWidget(cmdEndnoteCharLeft, 1, 1);
  mg->addWidget(new QLabel(QStringLiteral("End marker"), markers), 2, 0);
  txtEnd = objectNamed(new QLineEdit(markers), "txtEnd");
  mg->addWidget(txtEnd, 3, 0);
  cmdEndnoteCharRight = keywordButton(markers, "cmdEndnoteCharRight", QStringLiteral("..."));
  mg->addWidget(cmdEndnoteCharRight, 3, 1);
  cmdKWBackColour = keywordButton(markers, "cmdKWBackColour", QStringLiteral("Backgro&und"));
  cmdKWForeColour = keywordButton(markers, "cmdKWForeColour", QStringLiteral("&Foreground"));
  lblBackground = objectNamed(new QLabel(QStringLiteral("   "), markers), "lblBackground");
  lblForeground = objectNamed(new QLabel(QStringLiteral("   "), markers), "lblForeground");
  for (QLabel *l : {lblBackground, lblForeground}) {
    l->setAutoFillBackground(true);
    l->setMinimumWidth(40);
  }
  mg->addWidget(cmdKWBackColour, 4, 0);
  mg->addWidget(lblBackground, 4, 1);
  mg->addWidget(cmdKWForeColour, 5, 0);
  mg->addWidget(lblForeground, 5, 1);
  int row = 6;
  for (const QString &hint : edition_.hints) {
    auto *l = new QLabel(hint, markers);
    l->setWordWrap(true);
    mg->addWidget(l, row++, 0, 1, 2);
  }
  auto *nb = new QLabel(QStringLiteral("N.B.: Gathering, numbering, deleting, removing begins at current position in text."),
                        markers);
  nb->setWordWrap(true);
  mg->addWidget(nb, row++, 0, 1, 2);
  mg->setRowStretch(row, 1);
  for (QWidget *w : std::initializer_list<QWidget *>{cmdKWBackColour, cmdKWForeColour, lblBackground, lblForeground})
    w->setVisible(edition_.colours);
  outer->addWidget(markers);

  auto *commands = new QGroupBox(this);
  auto *cv = new QVBoxLayout(commands);
  cmdGather = keywordButton(commands, "cmdGather", QStringLiteral("&Gather keywords"));
  cmdSelectAll = keywordButton(commands, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdNumberKeywords = keywordButton(commands, "cmdNumberKeywords", QStringLiteral("&Number keywords"));
  cmdDelete = keywordButton(commands, "cmdDelete", QStringLiteral("&Delete in text"));
  cmdRemoveMarkers = keywordButton(commands, "cmdRemoveMarkers", QStringLiteral("Remove &markers"));
  cmdClipCopy = keywordButton(commands, "cmdClipCopy", QStringLiteral("&Copy to clipbaord"));
  cmdDiskSave = keywordButton(commands, "cmdDiskSave", QStringLiteral("&Save list to disk"));
  chkConfirmEachInstance = objectNamed(new QCheckBox(QStringLiteral("Confirm each &instance of an operation"), commands),
                                       "chkConfirmEachInstance");
  cmdExit = keywordButton(commands, "cmdExit", QStringLiteral("E&xit"));
  for (QWidget *w : std::initializer_list<QWidget *>{cmdGather, cmdSelectAll, cmdNumberKeywords, cmdDelete,
                                                     cmdRemoveMarkers, cmdClipCopy, cmdDiskSave, chkConfirmEachInstance})
    cv->addWidget(w);
  cv->addStretch();
  cv->addWidget(cmdExit);
  outer->addWidget(commands);
  cmdGather->installEventFilter(this);
  // Beside the text its keys come before the main window's.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    return ownKey(focus, key.key(), key.keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
  });

  txtBegin->setText(keywordSetting(kKeywordBegin).toString());
  txtEnd->setText(keywordSetting(kKeywordEnd).toString());
  showSample(lblBackground, keywordBackgroundOfSetting(long(keywordSetting(kKeywordBack, 0).toLongLong())));
  showSample(lblForeground, keywordSetting(kKeywordFore, 0).toLongLong());
  ConfirmEachInstance = chkConfirmEachInstance->isChecked() ? 1 : 0;

  // Every change of a marker box is the setting at once.
  connect(txtBegin, &QLineEdit::textChanged, this, [](const QString &t) { setKeywordSetting(kKeywordBegin, t); });
  connect(txtEnd, &QLineEdit::textChanged, this, [](const QString &t) { setKeywordSetting(kKeywordEnd, t); });
  connect(chkConfirmEachInstance, &QCheckBox::toggled, this, [this](bool on) { ConfirmEachInstance = on ? 1 : 0; });
  const auto listCommand = [this](void (frmKeyWords::*command)()) {
    return [this, command] {
      if (settingsOnly) return reportOptionNotAvailableNow();
      (this->*command)();
    };
  };
  connect(cmdGather, &QPushButton::clicked, this, listCommand(&frmKeyWords::Gather));
  connect(cmdNumberKeywords, &QPushButton::clicked, this, listCommand(&frmKeyWords::NumberKeywords));
  connect(cmdDelete, &QPushButton::clicked, this, listCommand(&frmKeyWords::DeleteInText));
  connect(cmdRemoveMarkers, &QPushButton::clicked, this, listCommand(&frmKeyWords::RemoveMarkers));
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    if (settingsOnly) return reportOptionNotAvailableNow();
    lstKeyWords->selectAll();
  });
  connect(cmdClipCopy, &QPushButton::clicked, this, [this] {
    if (settingsOnly) return reportOptionNotAvailableNow();
    ExportSelectedKeywords(0);
  });
  connect(cmdDiskSave, &QPushButton::clicked, this, [this] {
    if (settingsOnly) return reportOptionNotAvailableNow();
    ExportSelectedKeywords(1);
  });
  connect(lstKeyWords, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (settingsOnly) return reportOptionNotAvailableNow();
    GoToKeyword(lstKeyWords->row(item));
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdEndnoteCharLeft, &QPushButton::clicked, this, [this] { PickMarkerCharacter(false); });
  connect(cmdEndnoteCharRight, &QPushButton::clicked, this, [this] { PickMarkerCharacter(true); });
  connect(cmdKWBackColour, &QPushButton::clicked, this, [this] { ChooseColour(true); });
  connect(cmdKWForeColour, &QPushButton::clicked, this, [this] { ChooseColour(false); });

  setMinimumSize(twipsToPixels(9840), twipsToPixels(edition_.minimumHeightTwips));
  QWidget *main = Host::current().mainWindow();
  restoreWindowPlacement(this, kKeywordsPlace, main ? main : parent);
  // Never kept yet: room for the list beside the two frames.
  if (Host::current().setting(kKeywordsPlace + QStringLiteral(".Width"), 0).toInt() <= 0)
    resize(std::max(sizeHint().width() + 200, twipsToPixels(12000)), std::max(height(), minimumHeight()));
}

frmKeyWords::~frmKeyWords() = default;

void frmKeyWords::showSample(QLabel *label, long colour) {
  // No background: the text's own, as a text box shows it.
  const std::optional<QColor> c = colour < 0 ? std::optional<QColor>(palette().color(QPalette::Base)) : resolveColourValue(colour);
  if (c) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, *c);
    label->setPalette(p);
  }
}

TextControl *frmKeyWords::ready() {
  const KeywordMarkers m = keywordMarkersSetting();
  if (!m.complete()) {
    QApplication::beep();
    msgBox(keywordMarkersMissingText(m), mb::OkOnly | mb::Exclamation, QString(), this);
    return nullptr;
  }
  return edition_.document ? edition_.document() : nullptr;
}

void frmKeyWords::noText(const QString &summary, int icon) {
  // Markers set but no text open: the summary of nothing done.
  if (keywordMarkersSetting().complete()) msgBox(summary, mb::OkOnly | icon, QString(), this);
}

KeywordQuestion frmKeyWords::confirm(const QString &question, bool withKeyword) const {
  if (ConfirmEachInstance != 1) return {};
  return [this, question, withKeyword](const KeywordSpan &span) {
    TextControl *t = edition_.document ? edition_.document() : nullptr;
    const QString text = withKeyword && t ? question + kCrLf + kCrLf + QLatin1Char('"') +
                                                t->text().mid(span.start, span.length) + QLatin1Char('"')
                                          : question;
    switch (msgBox(text, mb::YesNoCancel | mb::Question, QString(), const_cast<frmKeyWords *>(this))) {
      case mb::Yes: return KeywordAnswer::Yes;
      case mb::No: return KeywordAnswer::No;
      default: return KeywordAnswer::Cancel;
    }
  };
}

void frmKeyWords::Gather() {
  // Without both markers the warning is all that happens: the list stays.
  if (!keywordMarkersSetting().complete()) {
    ready();
    return;
  }
  TextControl *t = ready();
  lstKeyWords->clear();
  lstKeywordPosition->clear();
  if (!t) {
    setWindowTitle(QStringLiteral(" No. of keywords:   "));
    return;
  }
  // The finds are indices of the text; the list keeps the control's places.
  const ControlKeywordText text(*t);
  const QList<KeywordSpan> spans = findKeywords(text.text(), keywordMarkersSetting(), text.index(t->selStart()));
  for (const KeywordSpan &s : spans) {
    lstKeyWords->addItem(s.keyword);
    lstKeywordPosition->addItem(QLatin1Char(' ') + QString::number(text.position(s.start) + 1));
  }
  t->setSelStart(0);
  t->setSelLength(0);
  setWindowTitle(QStringLiteral(" No. of keywords:   ") + formatNumber(double(spans.size()), QStringLiteral("###,###")));
}

void frmKeyWords::GoToKeyword(int row) {
  TextControl *t = edition_.document ? edition_.document() : nullptr;
  if (!t || row < 0 || row >= lstKeywordPosition->count()) return;
  const int position = lstKeywordPosition->item(row)->text().trimmed().toInt();
  if (position < 1 || position > t->textLength()) return;
  t->setSelStart(position - 1);
  t->setSelLength(1);
}

void frmKeyWords::RemoveListedKeyword(int row) {
  if (row < 0 || row >= lstKeyWords->count()) return;
  delete lstKeyWords->takeItem(row);
  delete lstKeywordPosition->takeItem(row);
}

void frmKeyWords::NumberKeywords() {
  TextControl *t = ready();
  if (!t) return noText(QStringLiteral("Keywords (re-)numbered:  0"), mb::Information);
  const int start = t->selStart();
  t->setSelLength(0);
  ControlKeywordText text(*t);
  const KeywordRun run =
      numberKeywords(text, keywordMarkersSetting(), text.index(start), confirm(QStringLiteral("(Re-)number this instance?"), false));
  if (run.count > 0 && edition_.markAltered) edition_.markAltered();
  if (run.cancelled) return;
  t->setSelStart(start);
  t->setSelLength(0);
  msgBox(QStringLiteral("Keywords (re-)numbered:  ") + QString::number(run.count), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmKeyWords::DeleteInText() {
  if (!keywordMarkersSetting().complete()) {
    ready();
    return;
  }
  const int answer = msgBox(QStringLiteral("Confirm each deletion of each keyword in text?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer != mb::Yes && answer != mb::No) return;
  chkConfirmEachInstance->setChecked(answer == mb::Yes);
  TextControl *t = ready();
  if (!t) return noText(QStringLiteral(" No. of deletions: 0"), 0);
  const int start = t->selStart();
  ControlKeywordText text(*t);
  const KeywordRun run =
      deleteKeywords(text, keywordMarkersSetting(), text.index(start), confirm(QStringLiteral("Delete this keyword?"), true));
  if (run.count > 0 && edition_.markAltered) edition_.markAltered();
  t->setSelStart(start);
  t->setSelLength(0);
  msgBox(QStringLiteral(" No. of deletions: ") + QString::number(run.count), mb::OkOnly, QString(), this);
}

void frmKeyWords::RemoveMarkers() {
  TextControl *t = ready();
  if (!t) return noText(QStringLiteral("Markers removed for keywords:  0"), mb::Information);
  const int start = t->selStart();
  ControlKeywordText text(*t);
  MarkerRemoval how;
  if (edition_.removeWithinSelection && t->selLength() > 0) how.limit = text.index(start + t->selLength());
  how.recolour = edition_.recolourOnRemoval;
  t->setSelLength(0);
  const KeywordRun run =
      removeKeywordMarkers(text, keywordMarkersSetting(), text.index(start), how, confirm(QStringLiteral("Remove this marker?"), false));
  if (run.count > 0 && edition_.markAltered) edition_.markAltered();
  if (run.cancelled) return;
  t->setSelStart(start);
  t->setSelLength(0);
  msgBox(QStringLiteral("Markers removed for keywords:  ") + QString::number(run.count), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmKeyWords::ExportSelectedKeywords(int mode) {
  QStringList lines;
  for (int i = 0; i < lstKeyWords->count(); ++i)
    if (lstKeyWords->item(i)->isSelected()) lines << trimBlankEnds(lstKeyWords->item(i)->text());
  QApplication::beep();
  const int answer =
      msgBox(QStringLiteral("Copy file name on line after keyword ?") + kCrLf + kCrLf +
                 QStringLiteral("\"No\" = Only keywords stored to disk") + kCrLf + kCrLf + QStringLiteral("Rows selected  ") +
                 QString::number(lines.size()) + kCrLf,
             mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer != mb::Yes && answer != mb::No) return;
  if (answer == mb::Yes) {
    QString name = edition_.documentName ? edition_.documentName() : QString();
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    lines << name;
  }
  if (mode == 0) {
    QString text;
    for (const QString &l : lines) text += l + kCrLf;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    if (edition_.showClipboardAfterCopy) Host::current().showClipboardViewer();
    return;
  }
  TextWindowPick pick{true, QStringLiteral("*.*"), QStringLiteral("Specify a name for keyword list file"), QString(), QString()};
  if (edition_.standardFileDialog && edition_.standardFileDialog()) {
    pick.commonDialog = true;
    pick.pattern = QStringLiteral("All files (*.*)|*.*");
  }
  const std::optional<QString> path = pickTextWindowFile(pick);
  if (!path || path->isEmpty()) return;
  writeKeywordLines(*path, lines, this);
}

void frmKeyWords::ChooseColour(bool background) {
  const QString role = background ? kKeywordBack : kKeywordFore;
  long colour = keywordSetting(role, 0).toLongLong();
  if (background && colour == 0) colour = 0xFFFFFF;  // none: the dialog starts on white
  // Black is a colour like any other: it is kept when chosen.
  if (!ChooseColourSetting(this, true, colour)) return;
  if (background) colour = keywordBackgroundToKeep(colour);
  setKeywordSetting(role, qlonglong(colour));
  showSample(background ? lblBackground : lblForeground, background ? keywordBackgroundOfSetting(colour) : colour);
}

void frmKeyWords::PickMarkerCharacter(bool endMarker) {
  Host &h = Host::current();
  QLineEdit *box = endMarker ? txtEnd : txtBegin;
  h.setValue(QStringLiteral("SymbolTarget"), endMarker ? 9 : 8);
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(box));
  h.showCharacterTable();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  h.setValue(QStringLiteral("SymbolTarget"), 0);
  box->setFocus();
}

bool frmKeyWords::ownKey(QObject *watched, int key, Qt::KeyboardModifiers mods) {
  if (watched == lstKeyWords && key == Qt::Key_Delete && mods == Qt::NoModifier) {
    if (settingsOnly) reportOptionNotAvailableNow();
    else RemoveListedKeyword(lstKeyWords->currentRow());
    return true;
  }
  if (watched == cmdGather && key == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    if (settingsOnly) reportOptionNotAvailableNow();
    else CentreFormOnMain(this, 0);
    return true;
  }
  return false;
}

bool frmKeyWords::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (ownKey(watched, k->key(), k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmKeyWords::done(int result) {
  saveWindowPlacement(this, kKeywordsPlace);
  QDialog::done(result);
  if (!isModal()) deleteLater();
}

void frmKeyWords::showModal(const KeywordsEdition &edition, bool settingsOnly, QWidget *parent) {
  frmKeyWords window(edition, settingsOnly, parent ? parent : Host::current().mainWindow());
  window.setModal(true);
  runModal(window);
}

frmKeyWords *frmKeyWords::showModeless(const KeywordsEdition &edition, QWidget *parent) {
  if (keywordsWindow()) {
    keywordsWindow()->raise();
    keywordsWindow()->activateWindow();
    return keywordsWindow();
  }
  auto *window = new frmKeyWords(edition, false, parent ? parent : Host::current().mainWindow());
  window->setModal(false);
  keywordsWindow() = window;
  window->show();
  return window;
}

frmKeyWords *frmKeyWords::loaded() { return keywordsWindow(); }

// --- The entry dialog ----------------------------------------------------------

frmKeywordEntry::frmKeywordEntry(const QString &selected, KeywordEntryEdition edition, QWidget *parent)
    : QDialog(parent), edition_(std::move(edition)) {
  setObjectName(QStringLiteral("frmKeywordEntry"));
  setWindowTitle(QStringLiteral("Enter keyword to add to text at current position"));
  auto *grid = new QGridLayout(this);
  auto *frame = new QGroupBox(QStringLiteral(" Keyword "), this);
  auto *fl = new QVBoxLayout(frame);
  txtKeyword = objectNamed(new QLineEdit(frame), "txtKeyword");
  txtKeyword->installEventFilter(this);
  fl->addWidget(txtKeyword);
  grid->addWidget(frame, 0, 0);
  FrameList = objectNamed(new QGroupBox(QString(), this), "FrameList");
  auto *ll = new QVBoxLayout(FrameList);
  lstKeywords = objectNamed(new QListWidget(FrameList), "lstKeywords");
  lstKeywords->setMinimumSize(300, 220);
  ll->addWidget(lstKeywords);
  grid->addWidget(FrameList, 1, 0);
  auto *side = new QVBoxLayout;
  cmdAccept = keywordButton(this, "cmdAccept", QStringLiteral("&Accept"));
  cmdReject = keywordButton(this, "cmdReject", QStringLiteral("E&xit"));
  cmdListItemToLine = keywordButton(this, "cmdListItemToLine", QStringLiteral("&Copy list item"));
  cmdKeywordToList = keywordButton(this, "cmdKeywordToList", QStringLiteral("&Put keyword in list"));
  cmdDelete = keywordButton(this, "cmdDelete", QStringLiteral("&Delete item in list"));
  cmdLoadList = keywordButton(this, "cmdLoadList", QStringLiteral("&Get list"));
  cmdSaveList = keywordButton(this, "cmdSaveList", QStringLiteral("&Save list"));
  cmdParameters = keywordButton(this, "cmdParameters", QStringLiteral("S&ymbols and colour"));
  for (QPushButton *b : {cmdAccept, cmdReject, cmdListItemToLine, cmdKeywordToList, cmdDelete, cmdLoadList, cmdSaveList,
                         cmdParameters})
    side->addWidget(b);
  side->addStretch();
  grid->addLayout(side, 0, 1, 2, 1);

  connect(cmdAccept, &QPushButton::clicked, this, &frmKeywordEntry::Accept);
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  const auto copyItem = [this] {
    if (QListWidgetItem *it = lstKeywords->currentItem()) txtKeyword->setText(it->text());
  };
  connect(lstKeywords, &QListWidget::itemClicked, this, copyItem);
  connect(cmdListItemToLine, &QPushButton::clicked, this, [this, copyItem] {
    copyItem();
    txtKeyword->setFocus();
  });
  connect(cmdKeywordToList, &QPushButton::clicked, this, [this] {
    const QString text = txtKeyword->text();
    lstKeywords->addItem(text);
    KeywordListAltered = 1;
  });
  connect(cmdDelete, &QPushButton::clicked, this, [this] {
    const int row = lstKeywords->currentRow();
    if (row < 0) return;
    delete lstKeywords->takeItem(row);
    KeywordListAltered = 1;
  });
  connect(cmdLoadList, &QPushButton::clicked, this, &frmKeywordEntry::GetList);
  connect(cmdSaveList, &QPushButton::clicked, this, [this] {
    SaveKeywordList();
    txtKeyword->setFocus();
  });
  connect(cmdParameters, &QPushButton::clicked, this, [this] {
    Host &h = Host::current();
    h.DialogResult = 111;
    if (edition_.showSettings) edition_.showSettings(this);
    txtKeyword->setFocus();
    h.DialogResult = 0;
  });

  QWidget *main = Host::current().mainWindow();
  const Host &h = Host::current();
  const int left = h.setting(kEntryPlace + QStringLiteral(".Left"), 0).toInt(),
            top = h.setting(kEntryPlace + QStringLiteral(".Top"), 0).toInt();
  adjustSize();
  if (left > 0 || top > 0) {
    TwipsRect place = placementOf(this);
    place.left = left;
    place.top = top;
    restoreWindowPlacement(this, place, main ? main : parent);
  }
  const QString list = h.setting(kListFile).toString();
  if (!list.isEmpty() && QFileInfo(list).isFile()) LoadKeywordList(list);
  if (!selected.isEmpty()) txtKeyword->setText(trimBlankEnds(selected));
  Host::current().DialogResult = 0;
  KeywordListAltered = 0;
}

void frmKeywordEntry::Accept() {
  EnteredKeyword = txtKeyword->text();
  Host::current().DialogResult = 1;
  accept();
}

void frmKeywordEntry::LoadKeywordList(const QString &path) {
  lstKeywords->clear();
  QByteArray bytes;
  QString error;
  // A program or picture is no list of keywords: nothing of it is taken.
  const ListFileStatus status =
      readListBytes(path, &bytes, &error, QStringLiteral("The file holds NUL bytes: it is not a list of keywords."));
  if (status == ListFileStatus::Missing) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return;
  }
  if (status != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + path + kCrLf + kCrLf + error, mb::OkOnly | mb::Exclamation, QString(),
           this);
    return;
  }
  for (const QString &line : splitListLines(bytes)) lstKeywords->addItem(trimBlankEnds(line));
  if (lstKeywords->count() > 0) lstKeywords->setCurrentRow(0);
  FrameList->setTitle(QLatin1Char(' ') + path + QLatin1Char(' '));
}

void frmKeywordEntry::GetList() {
  // An altered list is offered for saving before the next file is chosen:
  // offered after, its save would propose, and could write over, the very
  // file about to be read.
  if (lstKeywords->count() > 0 && AskSaveAlteredList() == 1) return;
  const std::optional<QString> path = pickTextWindowFile(
      {false, kListPattern, QStringLiteral("Get list of keywords"), Host::current().setting(kListFile).toString(), QString()});
  if (!path || path->isEmpty()) return;
  Host::current().setSetting(kListFile, *path);
  LoadKeywordList(*path);
  // The list shown now is the file's: the old one was saved or let go.
  KeywordListAltered = 0;
  txtKeyword->setFocus();
}

bool frmKeywordEntry::SaveKeywordList() {
  const std::optional<QString> path = pickTextWindowFile(
      {true, kListPattern, QStringLiteral("Save list of keywords"), Host::current().setting(kListFile).toString(), QString()});
  if (!path || path->isEmpty()) return false;
  // Refused before it becomes the list file, which the next opening reads.
  if (SayIfDocumentWindowHolds(QFileInfo(*path).absoluteFilePath(), this)) return false;
  Host::current().setSetting(kListFile, *path);
  QStringList lines;
  for (int i = 0; i < lstKeywords->count(); ++i) lines << lstKeywords->item(i)->text();
  if (!writeKeywordLines(*path, lines, this)) return false;
  FrameList->setTitle(QLatin1Char(' ') + *path + QLatin1Char(' '));
  KeywordListAltered = 0;
  return true;
}

int frmKeywordEntry::AskSaveAlteredList() {
  if (KeywordListAltered != 1) return 0;
  switch (msgBox(QStringLiteral("Save altered list before closing window?"), mb::YesNoCancel | mb::Question, QString(),
                 this)) {
    case mb::Yes: SaveKeywordList(); return KeywordListAltered;
    case mb::No: return 0;
    default: return 1;
  }
}

bool frmKeywordEntry::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtKeyword && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      Accept();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmKeywordEntry::done(int result) {
  QApplication::processEvents();
  if (AskSaveAlteredList() == 1) return;
  if (result != QDialog::Accepted) {
    EnteredKeyword.reset();
    Host::current().DialogResult = 0;
  }
  const TwipsRect place = placementOf(this);
  Host &h = Host::current();
  h.setSetting(kEntryPlace + QStringLiteral(".Left"), place.left);
  h.setSetting(kEntryPlace + QStringLiteral(".Top"), place.top);
  QDialog::done(result);
}

std::optional<QString> frmKeywordEntry::ask(const QString &selected, const KeywordEntryEdition &edition, QWidget *parent) {
  frmKeywordEntry window(selected, edition, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.EnteredKeyword;
}

}  // namespace vh

#include "moc_keywords_window.cpp"
