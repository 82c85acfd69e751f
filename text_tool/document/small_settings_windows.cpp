#include "text_tool/document/small_settings_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/special_codes_dialog.h"
#include <QMenuBar>
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace {
template <class W>
W *named(W *w, const QString &name) {
  w->setObjectName(name);
  return w;
}
}  // namespace

namespace vh::workbench {

const QList<int> &leftOffsets() {
  static const QList<int> offsets = {0, 100, 250, 500, 750, 1000, 1500, 1750, 2000, 2250, 2500, 2750, 3000, 3500, 4000};
  return offsets;
}

frmSetLeftOffset::frmSetLeftOffset(int storedOffset, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetLeftOffset"));
  setWindowTitle(QStringLiteral("Left margin"));
  auto *layout = new QVBoxLayout(this);
  lstLeftOffset = objectNamed(new QListWidget(this), "lstLeftOffset");
  for (int v : leftOffsets()) lstLeftOffset->addItem(QStringLiteral("  ") + QString::number(v));
  lstLeftOffset->setCurrentRow(int(leftOffsets().indexOf(storedOffset)));
  if (!leftOffsets().contains(storedOffset)) lstLeftOffset->clearSelection();
  lstLeftOffset->installEventFilter(this);
  layout->addWidget(lstLeftOffset);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstLeftOffset, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmSetLeftOffset::Accept() {
  const int row = lstLeftOffset->currentRow();
  if (row < 0 || !lstLeftOffset->currentItem() || !lstLeftOffset->currentItem()->isSelected()) return;
  chosen = leftOffsets().value(row);
  accept();
}

bool listAcceptKeys(QEvent *event, const std::function<void()> &accept, QDialog *dialog, bool minusAccepts) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || (minusAccepts && key == Qt::Key_Minus)) {
    accept();
    return true;
  }
  if (key == Qt::Key_Escape) {
    dialog->reject();
    return true;
  }
  return false;
}

bool frmSetLeftOffset::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstLeftOffset && listAcceptKeys(event, [this] { Accept(); }, this)) return true;
  return QDialog::eventFilter(watched, event);
}

int frmSetLeftOffset::ask(int storedOffset, QWidget *parent) {
  frmSetLeftOffset w(storedOffset, parent);
  runModal(w);
  return w.chosen;
}

int removeEveryInstance(TextControl &box, const QString &s, bool confirm) {
  if (s.isEmpty()) return 0;
  int removed = 0;
  int from = box.selStart();
  // Each question keeps the focus: the instance it asks about must be seen
  // selected in the text all the same.
  const bool selectionWasShown = box.selectionShownWhileInactive();
  if (confirm) box.setSelectionShownWhileInactive(true);
  for (;;) {
    const int at = int(box.text().indexOf(s, from, Qt::CaseSensitive));
    if (at < 0) break;
    box.setSelStart(at);
    box.setSelLength(int(s.size()));
    int answer = mb::Yes;
    if (confirm) {
      answer = msgBox(joinLines({QStringLiteral("Remove this string ?"), QString(), s}), mb::YesNoCancel | mb::Question);
      if (answer == mb::Cancel) break;
    }
    if (answer == mb::Yes) {
      box.setSelText(QString());
      ++removed;
      from = at;
    } else {
      from = at + int(s.size());
    }
  }
  box.setSelectionShownWhileInactive(selectionWasShown);
  return removed;
}

namespace {
const char *const kStringCaptions[4] = {"Ctrl-Return string", "Ctrl-(Shift)Return string", "Alt-Return string",
                                        "Alt-(Shift)Return string"};
}

frmCtrlRet::frmCtrlRet(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCtrlRet"));
  setWindowTitle(QStringLiteral("Strings for Ctrl(-Shift)+Return and Alt(-Shift)+Return"));
  auto *layout = new QVBoxLayout(this);
  auto *boxes = new QGridLayout;
  const char *const labels[4] = {"Ctrl+Return", "Ctrl-Shift+Return", "Alt+Return", "Alt-Shift+Return"};
  for (int i = 0; i < 4; ++i) {
    boxes->addWidget(new QLabel(QLatin1String(labels[i]), this), i, 0);
    txtText[i] = named(new QLineEdit(wb_.settings.text(line::ReturnString1 + i), this),
                       QStringLiteral("txtText%1").arg(i + 1));
    boxes->addWidget(txtText[i], i, 1);
  }
  layout->addLayout(boxes);
  auto *groups = new QHBoxLayout;
  auto *gotoGroup = new QGroupBox(QStringLiteral("On Ctrl-PgUp / PgDn goto next/previous occurrence of"), this);
  auto *gotoLayout = new QVBoxLayout(gotoGroup);
  const char *const gotoCaptions[6] = {kStringCaptions[0], kStringCaptions[1], kStringCaptions[2],
                                       kStringCaptions[3], "TableOfContents marker", "Comment string"};
  for (int i = 0; i < 6; ++i) {
    optGoto[i] = named(new QRadioButton(QLatin1String(gotoCaptions[i]), gotoGroup), QStringLiteral("optGoto%1").arg(i));
    gotoLayout->addWidget(optGoto[i]);
  }
  auto *removeGroup = new QGroupBox(QStringLiteral("Remove all instances of"), this);
  auto *removeLayout = new QVBoxLayout(removeGroup);
  for (int i = 0; i < 4; ++i) {
    optRemove[i] =
        named(new QRadioButton(QLatin1String(kStringCaptions[i]), removeGroup), QStringLiteral("optRemove%1").arg(i));
    removeLayout->addWidget(optRemove[i]);
  }
  chkOneLineEnd = objectNamed(new QCheckBox(QStringLiteral("Remove line end after string ?"), removeGroup), "chkOneLineEnd");
  chkTwoLineEnds = objectNamed(new QCheckBox(QStringLiteral("Remove two line ends ?"), removeGroup), "chkTwoLineEnds");
  chkConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm each removal ?"), removeGroup), "chkConfirm");
  for (QCheckBox *c : {chkOneLineEnd, chkTwoLineEnds, chkConfirm}) removeLayout->addWidget(c);
  groups->addWidget(gotoGroup);
  groups->addWidget(removeGroup);
  layout->addLayout(groups);
  auto *buttons = new QHBoxLayout;
  cmdRemoveString = objectNamed(new QPushButton(QStringLiteral("&RemoveString"), this), "cmdRemoveString");
  cmdFinish = objectNamed(new QPushButton(QStringLiteral("&Finish"), this), "cmdFinish");
  // Enter in a string box presses no button: "&RemoveString" would be the
  // default one and take every instance of a string out of the text.
  cmdRemoveString->setAutoDefault(false);
  cmdFinish->setAutoDefault(false);
  buttons->addWidget(cmdRemoveString);
  buttons->addStretch();
  buttons->addWidget(cmdFinish);
  layout->addLayout(buttons);

  const qint64 choice = wb_.settings.number(line::ReturnKeyChoice);
  optGoto[choice >= 1 && choice <= 5 ? choice : 0]->setChecked(true);
  optRemove[0]->setChecked(true);
  // At most one of the two line-end boxes is ticked.
  connect(chkOneLineEnd, &QCheckBox::toggled, this, [this](bool on) {
    if (on) chkTwoLineEnds->setChecked(false);
  });
  connect(chkTwoLineEnds, &QCheckBox::toggled, this, [this](bool on) {
    if (on) chkOneLineEnd->setChecked(false);
  });
  connect(cmdRemoveString, &QPushButton::clicked, this, [this] { cmdRemoveString_Click(); });
  connect(cmdFinish, &QPushButton::clicked, this, [this] { Finish(); });
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmCtrlRet::showModal(Workbench &wb, QWidget *parent) {
  frmCtrlRet w(wb, parent);
  runModal(w);
}

void frmCtrlRet::StoreReturnKeyChoice() {
  for (int i = 0; i < 6; ++i)
    if (optGoto[i]->isChecked()) wb_.settings.set(line::ReturnKeyChoice, i);
}

void frmCtrlRet::Finish() {
  for (int i = 0; i < 4; ++i) wb_.settings.set(line::ReturnString1 + i, txtText[i]->text());
  accept();
}

void frmCtrlRet::done(int result) {
  StoreReturnKeyChoice();
  QDialog::done(result);
}

void frmCtrlRet::cmdRemoveString_Click() {
  DocumentWindow *w = wb_.activeDocument();
  if (!w) return;
  const bool confirm = chkConfirm->isChecked();
  if (!confirm) {
    QApplication::beep();
    if (msgBox(QStringLiteral("Remove all strings from current text ?"), mb::YesNo | mb::Question) != mb::Yes) return;
  }
  int which = 0;
  for (int i = 0; i < 4; ++i)
    if (optRemove[i]->isChecked()) which = i;
  QString s = wb_.settings.text(line::ReturnString1 + which);
  if (!s.isEmpty() && chkOneLineEnd->isChecked()) s += QStringLiteral("\r\n");
  if (!s.isEmpty() && chkTwoLineEnds->isChecked()) s += QStringLiteral("\r\n\r\n");
  TextControl &box = *w->rtfRichTextBox1;
  box.setFocus();
  const int removed = removeEveryInstance(box, s, confirm);
  if (removed == 0) {
    QApplication::beep();
    msgBox(joinLines({QStringLiteral("No find for this string"), QString(), s}), mb::OkOnly | mb::Exclamation);
    return;
  }
  wb_.MarkTextAltered(w);
}

frmCtrl_G::frmCtrl_G(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCtrl_G"));
  setWindowTitle(QStringLiteral("Action for (Shift-)Ctrl-G"));
  auto *layout = new QVBoxLayout(this);
  auto *group = new QGroupBox(QStringLiteral(" Goto one of the following on pressing (Shift-)Ctrl-G "), this);
  auto *groupLayout = new QVBoxLayout(group);
  const char *const captions[7] = {kStringCaptions[0], kStringCaptions[1], kStringCaptions[2], kStringCaptions[3],
                                   "TableOfContents marker", "Comment string", "Joker string"};
  for (int i = 0; i < 7; ++i) {
    optTarget[i] = named(new QRadioButton(QLatin1String(captions[i]), group), QStringLiteral("optTarget%1").arg(i));
    groupLayout->addWidget(optTarget[i]);
  }
  txtJokerString = objectNamed(new QLineEdit(wb_.settings.text(line::JokerString), group), "txtJokerString");
  groupLayout->addWidget(txtJokerString);
  layout->addWidget(group);
  layout->addWidget(new QLabel(QStringLiteral("N.B.: Ctrl-PgUp/Dn has the same effect as (Shift-)Ctrl-G"), this));
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  const qint64 target = wb_.settings.number(line::CtrlGKind);
  optTarget[target >= 1 && target <= 6 ? target : 0]->setChecked(true);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

void frmCtrl_G::showModal(Workbench &wb, QWidget *parent) {
  frmCtrl_G w(wb, parent);
  runModal(w);
}

void frmCtrl_G::StoreJumpTarget() {
  for (int i = 0; i < 7; ++i)
    if (optTarget[i]->isChecked()) wb_.settings.set(line::CtrlGKind, i);
  wb_.settings.set(line::JokerString, txtJokerString->text());
}

void frmCtrl_G::done(int result) {
  StoreJumpTarget();
  QDialog::done(result);
}

frmAutoFindText::frmAutoFindText(Workbench &wb, const QString &selection, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmAutoFindText"));
  setWindowTitle(QStringLiteral("Auto find"));
  auto *layout = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  txtAutoSeeker = objectNamed(new QLineEdit(this), "txtAutoSeeker");
  txtAutoSeeker->installEventFilter(this);
  layout->addWidget(txtAutoSeeker);
  chkAutoFindAcceptSelection = objectNamed(
      new QCheckBox(QStringLiteral("&Always use text selection for auto find "), this), "chkAutoFindAcceptSelection");
  chkSearchForAllInstances = objectNamed(
      new QCheckBox(QStringLiteral("Collect &finds in \"Hold locations in text\" window"), this), "chkSearchForAllInstances");
  layout->addWidget(chkAutoFindAcceptSelection);
  layout->addWidget(chkSearchForAllInstances);
  layout->addWidget(new QLabel(QStringLiteral("Tip: use Ctrl-Alt-N for next instance of string in text."), this));
  auto *buttons = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdOk");
  cmdSpecial = objectNamed(new QPushButton(QStringLiteral("Special &characters"), this), "cmdSpecial");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdClose");
  for (QPushButton *b : {cmdOk, cmdSpecial, cmdClose}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(menu->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QDialog::reject);
  connect(menu->addAction(QStringLiteral("Special &characters")), &QAction::triggered, this, [this] { SpecialCharacters(); });
  connect(menu->addAction(QStringLiteral("&More symbols")), &QAction::triggered, this, [this] { MoreSymbols(); });
  connect(menu->addAction(QStringLiteral("&Proceed")), &QAction::triggered, this, [this] { Proceed(); });
  ApplyMenuFont(menu);
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdSpecial, &QPushButton::clicked, this, [this] { SpecialCharacters(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  WorkbenchSettings &s = wb_.settings;
  chkAutoFindAcceptSelection->setChecked(s.number(line::AutoFindUsesSelection) == 1);
  chkSearchForAllInstances->setChecked(s.number(line::AutoFindCollects) == 1);
  connect(chkAutoFindAcceptSelection, &QCheckBox::toggled, this,
          [this](bool on) { wb_.settings.set(line::AutoFindUsesSelection, on ? 1 : 0); });
  connect(chkSearchForAllInstances, &QCheckBox::toggled, this,
          [this](bool on) { wb_.settings.set(line::AutoFindCollects, on ? 1 : 0); });
  txtAutoSeeker->setText(chkAutoFindAcceptSelection->isChecked() ? selection : s.text(line::AutoFindText));
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

int frmAutoFindText::showModal(Workbench &wb, const QString &selection, QWidget *parent) {
  frmAutoFindText w(wb, selection, parent);
  runModal(w);
  return w.result;
}

void frmAutoFindText::Proceed() {
  if (txtAutoSeeker->text().isEmpty()) {
    msgBox(QStringLiteral("No string entered!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  wb_.settings.set(line::AutoFindText, txtAutoSeeker->text());
  result = 1;
  accept();
}

SpecialCodeList workbenchSpecialCodes(const Workbench &wb) {
  SpecialCodeList list;
  list.frame = QStringLiteral("Add a special character to the find/replace string");
  list.caption = list.frame;
  list.names = QStringList{QStringLiteral(" Paragraph end (CR + LF)"), QStringLiteral(" Carriage return (CR)"),
                           QStringLiteral(" Line feed (LF)"), QStringLiteral(" Tabulator stop (TAB)"),
                           QStringLiteral(" Paragr. end in HTML")};
  list.codes = QStringList{QStringLiteral("^p"), QStringLiteral("^c"), QStringLiteral("^l"), QStringLiteral("^t"),
                           QStringLiteral("^vt")};
  const std::pair<int, const char *> markers[] = {{line::CommentMarker, "  (Comment marker)"},
                                                  {line::TocMarker, "  (ToC marker)"},
                                                  {line::TocMarkerTwo, "  (2nd ToC marker)"}};
  for (const auto &[settingsLine, label] : markers) {
    const QString marker = wb.settings.text(settingsLine);
    list.names << QLatin1Char(' ') + marker + QLatin1String(label);
    list.codes << marker;
  }
  return list;
}

void frmAutoFindText::SpecialCharacters() {
  // The auto find has one box: whatever is picked goes there.
  const SpecialCodeChoice choice = frmSpecial::choose(workbenchSpecialCodes(wb_), {true, false}, this);
  if (!choice.text.isEmpty()) txtAutoSeeker->insert(choice.text);
}

void frmAutoFindText::MoreSymbols() {
  // The character chosen goes into this window's box.
  CharacterTableOptions options;
  options.insert = [this](const QString &character) { insertPlainCharacter(txtAutoSeeker, character); };
  frmASCIIBox::ask(std::move(options), this);
}

bool frmAutoFindText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtAutoSeeker && listAcceptKeys(event, [this] { Proceed(); }, this, false)) return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::workbench
