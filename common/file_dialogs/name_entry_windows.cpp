#include "common/file_dialogs/name_entry_windows.h"

#include "common/core/rename_window.h"
#include <QApplication>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {
constexpr int kEntryHeightTwips = 2900, kEntryMinWidthTwips = 9300;
constexpr int kEntryDefaultFont = 12;
}  // namespace

// --- frmEnterFileName ---

namespace {
EnterFileNameForm &enterFileNameForm() {
  static EnterFileNameForm form;
  return form;
}
}  // namespace

void setEnterFileNameForm(EnterFileNameForm form) { enterFileNameForm() = std::move(form); }

frmEnterFileName::frmEnterFileName(QLineEdit *dialogName, QComboBox *dialogPattern, QWidget *parent,
                                   const char *frameCaption, const char *saveCaption, const QString &explorerFolder)
    : QDialog(parent), dialogName_(dialogName), dialogPattern_(dialogPattern), explorerFolder_(explorerFolder) {
  setObjectName(QStringLiteral("frmEnterFileName"));
  Host::current().DialogResult = 0;
  menuBar = new QMenuBar(this);
  auto item = [this](const char *name, const char *caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  mnuReject = item("mnuReject", "&Reject", [this] { Reject(); });
  mnuAccept = item("mnuAccept", "&Accept", [this] { Accept(); });
  mnuAcceptSave = item("mnuAcceptSave", enterFileNameForm().saveCaption ? enterFileNameForm().saveCaption : saveCaption,
                       [this] { AcceptSave(); });
  Frame1 = objectNamed(new QGroupBox(QString::fromLatin1(frameCaption), this), "Frame1");
  openingName_ = dialogName_ ? dialogName_->text() : QString();
  txtFileName = objectNamed(new QLineEdit(openingName_, Frame1), "txtFileName");
  txtFileName->installEventFilter(this);
  auto *frame = new QGridLayout(Frame1);
  frame->addWidget(txtFileName, 0, 0, 1, 2);
  int n = 0;
  QStringList hints{QStringLiteral("Ctrl(Shift)-U = spaces to underscores (and Caps)"),
                    QStringLiteral("Ctrl-T = Add date to end of file name"), QStringLiteral("F3 = Toggle extension")};
  if (!enterFileNameForm().capitalsCycle) hints << QStringLiteral("Ctrl-F3 = Caps + DOCX");
  for (const QString &help : hints) {
    frame->addWidget(new QLabel(help, Frame1), n / 2 + 1, n % 2);
    ++n;
  }
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Frame1);
  int size = fd::intSetting("FileNameEntry.FontSize");
  if (size <= 0) size = kEntryDefaultFont;
  QFont f = txtFileName->font();
  f.setPointSize(qBound(kNameEntryMinFont, size, kNameEntryMaxFont));
  txtFileName->setFont(f);
  connect(txtFileName, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (dialogName_) dialogName_->setText(text);
    setWindowTitle(QStringLiteral("Name length: ") + QString::number(text.size()) + QStringLiteral(" chars."));
  });
  setWindowTitle(QStringLiteral("Name length: ") + QString::number(openingName_.size()) + QStringLiteral(" chars."));
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  const EnterFileNameForm &form = enterFileNameForm();
  if (form.frameRightTwips > 0) {
    QMargins m = layout->contentsMargins();
    m.setRight(twipsToPixels(form.frameRightTwips));
    layout->setContentsMargins(m);
  }
  if (form.nameRightTwips > 0) {
    QMargins m = frame->contentsMargins();
    m.setRight(twipsToPixels(form.nameRightTwips));
    frame->setContentsMargins(m);
  }
  setMinimumWidth(twipsToPixels(kEntryMinWidthTwips));
  const int width = std::max(fd::intSetting("FileNameEntry.Width"), kEntryMinWidthTwips);
  // One height always, never lower than its controls need, whatever
  // height the form asks.
  const int height = std::max(twipsToPixels(form.fixedHeightTwips > 0 ? form.fixedHeightTwips : kEntryHeightTwips),
                              sizeHint().height());
  resize(twipsToPixels(width), height);
  setFixedHeight(height);
  CentreFormOnScreen(this, parent);
}

int frmEnterFileName::showModal(QLineEdit *dialogName, QComboBox *dialogPattern, QWidget *parent,
                                const char *frameCaption, const char *saveCaption, const QString &explorerFolder) {
  frmEnterFileName w(dialogName, dialogPattern, parent, frameCaption, saveCaption, explorerFolder);
  runModal(w);
  if (!w.finished_) w.Reject();
  return w.result_;
}

int frmEnterFileName::fontSize() const { return txtFileName->font().pointSize(); }

void frmEnterFileName::changeFontSize(int step) {
  QFont f = txtFileName->font();
  if (enterFileNameForm().resetOddFontSize) {
    const int size = f.pointSize() > 24 || f.pointSize() < 6 ? 12 : f.pointSize();
    f.setPointSize(std::max(1, size + step));
  } else {
    f.setPointSize(qBound(kNameEntryMinFont, f.pointSize() + step, kNameEntryMaxFont));
  }
  txtFileName->setFont(f);
}

bool frmEnterFileName::acceptWith(int code) {
  if (!checkSaveName(txtFileName->text().trimmed())) return false;
  result_ = code;
  finished_ = true;
  Host::current().DialogResult = code;
  QDialog::done(QDialog::Accepted);
  return true;
}

void frmEnterFileName::Accept() { acceptWith(1); }
void frmEnterFileName::AcceptSave() { acceptWith(9); }

void frmEnterFileName::Reject() {
  if (dialogName_) dialogName_->setText(openingName_);
  result_ = 0;
  finished_ = true;
  Host::current().DialogResult = 0;
  QDialog::done(QDialog::Rejected);
}

void frmEnterFileName::done(int r) {
  // The close box keeps nothing typed: it rejects.
  if (!finished_) {
    Reject();
    return;
  }
  QDialog::done(r);
}

void frmEnterFileName::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fd::setSetting("FileNameEntry.Width", pixelsToTwips(width()));
  fd::setSetting("FileNameEntry.FontSize", fontSize());
}

bool frmEnterFileName::eventFilter(QObject *watched, QEvent *event) {
  if (watched != txtFileName || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
    return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  auto is = [&k](int key, int mods) { return k.key == key && k.shift == mods; };
  if (event->type() == QEvent::KeyRelease) return QDialog::eventFilter(watched, event);
  if (is(vk::Enter, 0)) Accept();
  else if (is('S', shift::Ctrl)) AcceptSave();
  else if (is(vk::Escape, 0)) Reject();
  else if (is(vk::F1, shift::Ctrl + shift::Shift))
    Host::current().runSmallExplorer(explorerFolder_.isEmpty() ? Host::current().activeDocumentFolder() : explorerFolder_);
  else if (is('T', shift::Ctrl)) {
    // A name without a "." takes the stamp in place of what is selected.
    if (!txtFileName->text().contains(QLatin1Char('.')) && txtFileName->hasSelectedText()) txtFileName->del();
    int caret = 0;
    const QString text = insertDateStamp(txtFileName->text(), txtFileName->cursorPosition(), QDate::currentDate(), &caret);
    txtFileName->setText(text);
    txtFileName->setCursorPosition(caret);
  } else if (is(vk::F3, 0) || is(vk::F3, shift::Ctrl)) {
    const EnterFileNameForm &form = enterFileNameForm();
    const NameAndPattern next = k.shift != 0 ? (form.capitalsCycle ? form.capitalsCycle(txtFileName->text())
                                                                   : ForceDocxName(txtFileName->text()))
                                : form.cycleExtension ? form.cycleExtension(txtFileName->text())
                                                      : CycleNameExtension(txtFileName->text());
    txtFileName->setText(next.name);
    if (dialogPattern_ && !next.pattern.isEmpty()) dialogPattern_->setCurrentText(next.pattern);
  } else if (is('U', shift::Ctrl)) {
    const EnterFileNameForm &form = enterFileNameForm();
    txtFileName->setText(form.underscores ? form.underscores(txtFileName->text())
                                          : UnderscoreFileName(txtFileName->text()));
  } else if (is('U', shift::Ctrl + shift::Shift)) {
    QString text = UnderscoreFileName(txtFileName->text());
    txtFileName->setText(UnderscoreAndTitleCase(text, 1));
  } else if (is(vk::F5, 0)) {
    changeFontSize(1);
  } else if (is(vk::F5, shift::Ctrl)) {
    changeFontSize(-1);
  } else {
    return QDialog::eventFilter(watched, event);
  }
  fd::setSetting("FileNameEntry.FontSize", fontSize());
  return true;
}

// --- frmCreateNewFile ---

NewFileName newFileName(const QString &typed, const QString &ending) {
  QString base = typed.trimmed();
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) base.truncate(dot);
  static const struct {
    const char *ending;
    int format;
  } types[] = {{".txt", 1}, {".rtf", 5}, {".doc", 9}, {".docx", 13}, {".html", 4}};
  for (const auto &t : types)
    if (ending == QLatin1String(t.ending)) return {base + ending, t.format};
  return {base + QStringLiteral(".txt"), 1};
}

NewFileName typedNewFileName(const QString &typed, const QString &ending) {
  const QString name = typed.trimmed();
  // An ending typed as the program knows it, letter case and all, stands.
  static const struct {
    const char *ending;
    int format;
  } typedEndings[] = {{".txt", 1}, {".rtf", 5}, {".docx", 13}, {".doc", 9}, {".htm", 4}, {".html", 4}, {".xhtml", 4}};
  for (const auto &t : typedEndings)
    if (name.endsWith(QLatin1String(t.ending))) return {name, t.format};
  return newFileName(name, ending);
}

namespace {
bool &wordProcessorNameWindows() {
  static bool on = false;
  return on;
}
}  // namespace

void setNameWindowsWordProcessorForm(bool on) { wordProcessorNameWindows() = on; }
bool nameWindowsWordProcessorForm() { return wordProcessorNameWindows(); }

namespace {
bool &twoKindsNewFile() {
  static bool on = false;
  return on;
}
}  // namespace

void setNewFileTwoKindsForm(bool on) { twoKindsNewFile() = on; }

frmCreateNewFile::frmCreateNewFile(const QString &folder, QWidget *parent) : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("frmCreateNewFile"));
  setWindowTitle(QStringLiteral("Create new file"));
  Host &h = Host::current();
  Frame2 = objectNamed(new QGroupBox(QStringLiteral("Name for file (no path, current dir. is used) "), this), "Frame2");
  txtNewFile = objectNamed(new QLineEdit(h.value(QStringLiteral("CreatedFileName")).toString(), Frame2), "txtNewFile");
  txtNewFile->installEventFilter(this);
  cmdSpacesToUnderscores = objectNamed(new QPushButton(QStringLiteral("Spaces to &underscores  [ Ctrl-U ]"), Frame2),
                                       "cmdSpacesToUnderscores");
  lblNoOfChars = objectNamed(new QLabel(QStringLiteral("0 chars."), Frame2), "lblNoOfChars");
  auto *nameRow = new QGridLayout(Frame2);
  nameRow->addWidget(txtNewFile, 0, 0, 1, 2);
  nameRow->addWidget(cmdSpacesToUnderscores, 1, 0);
  nameRow->addWidget(lblNoOfChars, 1, 1, Qt::AlignRight);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral("Text type "), this), "Frame1");
  auto *types = new QVBoxLayout(Frame1);
  auto option = [&](const char *name, const char *caption) {
    auto *o = objectNamed(new QRadioButton(QString::fromLatin1(caption), Frame1), name);
    types->addWidget(o);
    return o;
  };
  optWordXFile = option("optWordXFile", "MS Word .DOCX file");
  optHTMLFile = option("optHTMLFile", "HTM internet file");
  optWordFile = option("optWordFile", "MS Word .DOC file");
  optRTFText = option("optRTFText", "Rich Text Format file");
  optPlainText = option("optPlainText", "Plain text file");
  optPlainText->setChecked(true);
  if (twoKindsNewFile()) {
    for (QRadioButton *o : {optWordXFile, optHTMLFile, optWordFile}) o->hide();
    // Plain text first, as the two kinds are named.
    types->removeWidget(optPlainText);
    types->insertWidget(0, optPlainText);
  }
  programForm_ = h.value(QStringLiteral("NewFileProgramForm"), 0).toInt() == 1;
  if (programForm_) {
    optHTMLFile->setText(QStringLiteral("HTML internet file"));
    // The kind of the last new file is ticked.
    switch (h.setting(QStringLiteral("NewFile.Kind"), 1).toInt()) {
      case 5: optRTFText->setChecked(true); break;
      case 9: optWordFile->setChecked(true); break;
      case 13: optWordXFile->setChecked(true); break;
      case 4: optHTMLFile->setChecked(true); break;
      default: break;
    }
  }
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("E&xplorer"), this), "cmdExplorer");
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdProceed, cmdCancel, cmdExplorer}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame2);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  connect(txtNewFile, &QLineEdit::textChanged, this, &frmCreateNewFile::nameChanged);
  nameChanged(txtNewFile->text());
  connect(cmdSpacesToUnderscores, &QPushButton::clicked, this, &frmCreateNewFile::SpacesToUnderscores);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(folder_, this); });
  h.DialogResult = 0;
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(480, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmCreateNewFile::showModal(const QString &folder, QWidget *parent) {
  frmCreateNewFile w(folder, parent);
  runModal(w);
  // A caller may propose a name in the value: closed without a file made,
  // the window hands back no name, so nothing is taken for created.
  if (w.result() != QDialog::Accepted) Host::current().setValue(QStringLiteral("CreatedFileName"), QString());
}

void frmCreateNewFile::nameChanged(const QString &name) {
  lblNoOfChars->setText(QString::number(name.size()) + QStringLiteral(" chars."));
  const QString lower = name.toLower();
  if (twoKindsNewFile()) {
    (lower.endsWith(QLatin1String(".rtf")) ? optRTFText : optPlainText)->setChecked(true);
    return;
  }
  if (lower.endsWith(QLatin1String(".txt"))) optPlainText->setChecked(true);
  else if (lower.endsWith(QLatin1String(".rtf"))) optRTFText->setChecked(true);
  else if (lower.endsWith(QLatin1String(".docx"))) optWordXFile->setChecked(true);
  else if (lower.endsWith(QLatin1String(".doc"))) optWordFile->setChecked(true);
  else if (lower.endsWith(QLatin1String(".htm")) || lower.endsWith(QLatin1String(".html"))) optHTMLFile->setChecked(true);
  else if (wordProcessorNameWindows()) optRTFText->setChecked(true);
}

void frmCreateNewFile::SpacesToUnderscores() {
  QString name = txtNewFile->text();
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  txtNewFile->setText(name);
}

bool frmCreateNewFile::Proceed() {
  const QString typed = txtNewFile->text();
  if (typed.trimmed().isEmpty()) {
    msgBox(programForm_ ? QStringLiteral("Enter file name.") : QStringLiteral("You must enter at least one character as a name."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  // A name with a folder in it would write elsewhere: refused as typed,
  // before its ending is cut.
  if (!checkSaveName(typed.trimmed())) return false;
  QString ending = QStringLiteral(".txt");
  if (optRTFText->isChecked()) ending = QStringLiteral(".rtf");
  else if (optWordFile->isChecked()) ending = QStringLiteral(".doc");
  else if (optWordXFile->isChecked()) ending = QStringLiteral(".docx");
  else if (optHTMLFile->isChecked()) ending = QStringLiteral(".html");
  const NewFileName made = programForm_ ? typedNewFileName(typed, ending) : newFileName(typed, ending);
  // The name must stay a name in this folder.
  if (!checkSaveName(made.name)) return false;
  const QString path = joinFolderName(folder_, made.name);
  // A link whose file is gone stands there too: written through, the new
  // file would land wherever the link points.  A name that differs only in
  // the case of its letters names the same file to the suite, as it does
  // when renaming or duplicating.
  const auto sayTaken = [&] {
    if (programForm_) {
      // The program's one wording of it, with its beep.
      QApplication::beep();
      msgBox(fileNameExistsText(made.name), mb::OkOnly | mb::Exclamation);
      return;
    }
    msgBox(joinLines({QStringLiteral("File already exists!"), QString(), made.name}), mb::OkOnly | mb::Exclamation);
  };
  if (NameTakenInFolder(folder_, made.name) || QFileInfo(path).isSymLink()) {
    sayTaken();
    return false;
  }
  TextControl text;
  QString error;
  connect(&text, &TextControl::Error, this, [&error](int, const QString &description) { error = description; });
  text.setText(QStringLiteral("\r\n\r\n"));
  PrepareTextControlSave(text, made.format);
  // Made complete under a name of its own, the file takes its name only
  // while nothing has it: a Word file's conversion takes seconds, in which
  // another program may make a file of that name, which must stay.
  const QString work = newFileWorkName(path);
  if (!text.save(work, made.format)) {
    QFile::remove(work);
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  QString placeError;
  bool taken = false;
  if (!putNewFileInPlace(work, path, &placeError, &taken)) {
    QFile::remove(work);
    if (taken)
      sayTaken();
    else
      ReportSaveDeleteFailure(path, false, placeError);
    return false;
  }
  Host &h = Host::current();
  if (programForm_) h.setSetting(QStringLiteral("NewFile.Kind"), made.format);
  h.setValue(QStringLiteral("CreatedFileName"), made.name);
  h.DialogResult = 1;
  done(QDialog::Accepted);
  return true;
}

bool frmCreateNewFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched != txtNewFile || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  auto is = [&k](int key, int mods) { return k.key == key && k.shift == mods; };
  if (is('U', shift::Ctrl) || is('U', shift::Ctrl + shift::Shift)) {
    QString name = txtNewFile->text();
    txtNewFile->setText(UnderscoreAndTitleCase(name, k.shift == shift::Ctrl ? 0 : 1));
  } else if (is(vk::Escape, 0)) {
    done(QDialog::Rejected);
  } else if (is(vk::Enter, 0)) {
    Proceed();
  } else {
    return QDialog::eventFilter(watched, event);
  }
  return true;
}

// --- frmDefaultFolder ---

frmDefaultFolder::frmDefaultFolder(const QString &pathBox, const QString &defaultFolder, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmDefaultFolder"));
  setWindowTitle(QStringLiteral("Set default folder"));
  Host::current().DialogResult = -1;
  const bool wordProcessor = wordProcessorNameWindows();
  auto *question = new QLabel(wordProcessor ? QStringLiteral("Use this folder as default in future?     ( Chose \"Yes\" to confirm this )")
                                            : QStringLiteral("Make this folder the default folder of the file dialog ?"),
                              this);
  lblCurrPath = objectNamed(new QLabel(pathBox, this), "lblCurrPath");
  lblCurrDefault = objectNamed(
      new QLabel(defaultFolder.isEmpty() && !wordProcessor ? QStringLiteral("( none )") : defaultFolder, this),
      "lblCurrDefault");
  for (QLabel *l : {lblCurrPath, lblCurrDefault}) {
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  cmdYes = objectNamed(new QPushButton(QStringLiteral("&Yes"), this), "cmdYes");
  cmdNo = objectNamed(new QPushButton(QStringLiteral("&No"), this), "cmdNo");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *grid = new QGridLayout;
  if (wordProcessor) {
    // The question above the folder, what No and Cancel do, then the
    // folder used so far.
    grid->addWidget(lblCurrPath, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("No = Folder of last loaded file will be used in future  ( no automatic default folder )"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Cancel = The present setting remains unchanged"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Default folder used hitherto   ( empty string means none used )"), this), 3, 0);
    grid->addWidget(lblCurrDefault, 4, 0);
    grid->setColumnStretch(0, 1);
  } else {
    grid->addWidget(new QLabel(QStringLiteral("Current folder:"), this), 0, 0);
    grid->addWidget(lblCurrPath, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Default folder:"), this), 1, 0);
    grid->addWidget(lblCurrDefault, 1, 1);
    grid->setColumnStretch(1, 1);
  }
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton *b : {cmdYes, cmdNo, cmdCancel}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  auto answerWith = [this](int code) {
    answer_ = code;
    Host::current().DialogResult = code;
    done(code == -1 ? QDialog::Rejected : QDialog::Accepted);
  };
  connect(cmdYes, &QPushButton::clicked, this, [answerWith] { answerWith(1); });
  connect(cmdNo, &QPushButton::clicked, this, [answerWith] { answerWith(0); });
  connect(cmdCancel, &QPushButton::clicked, this, [answerWith] { answerWith(-1); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(520, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

int frmDefaultFolder::showModal(const QString &pathBox, const QString &defaultFolder, QWidget *parent) {
  frmDefaultFolder w(pathBox, defaultFolder, parent);
  runModal(w);
  return w.answer_;
}

}  // namespace vh
