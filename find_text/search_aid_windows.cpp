#include "find_text/search_aid_windows.h"

#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/saving_notice.h"
#include "common/core/control_helpers.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/exclusion_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include <QFileInfo>
#include "find_text/search_aids.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

QPushButton *pushButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

const QStringList &monthNames() {
  static const QStringList names = {
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
      QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
      QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  return names;
}

}  // namespace

// --- frmHistory ---

frmHistory::frmHistory(SeekerSettings &settings, const QString &searchString, const QString &replaceString,
                       QString *locateHistory, QWidget *parent)
    : QDialog(parent), settings_(settings), locateHistory_(locateHistory) {
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(QStringLiteral("Copy history item to search/replace string"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  layout->addLayout(row);
  cmdCancel = pushButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdClearList = pushButton(this, "cmdClearList", QStringLiteral("Clear &list"));
  cmdSave = pushButton(this, "cmdSave", QStringLiteral("&Save"));
  cmdSave->setToolTip(QStringLiteral("Save list to custom file"));
  cmdToReplace = pushButton(this, "cmdToReplace", QStringLiteral("To &replace"));
  cmdToSearch = pushButton(this, "cmdToSearch", QStringLiteral("To &search"));
  for (QPushButton *b : {cmdCancel, cmdClearList, cmdSave, cmdToReplace, cmdToSearch}) row->addWidget(b);
  lstHistory = objectNamed(new QListWidget(this), "lstHistory");
  layout->addWidget(lstHistory, 1);
  setMinimumSize(twipsToPixels(5200), twipsToPixels(2800));
  resize(twipsToPixels(6400), twipsToPixels(4800));

  const QString file = settings_.text(line::HistoryFile);
  QStringList entries;
  if (file.isEmpty() || !QFileInfo(file).isFile() || !readHistory(file, &entries)) ShowCannotLocate(file);
  entries = withHistoryString(withHistoryString(entries, searchString), replaceString);
  lstHistory->addItems(entries);
  if (lstHistory->count() > 0) lstHistory->setCurrentRow(0);

  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdClearList, &QPushButton::clicked, this, &frmHistory::cmdClearList_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmHistory::cmdSave_Click);
  connect(cmdToReplace, &QPushButton::clicked, this, [this] { hand(true); });
  connect(cmdToSearch, &QPushButton::clicked, this, [this] { hand(false); });
  lstHistory->installEventFilter(this);
}

frmHistory::Pick frmHistory::choose(SeekerSettings &settings, const QString &searchString,
                                    const QString &replaceString, QString *locateHistory, QWidget *parent) {
  frmHistory window(settings, searchString, replaceString, locateHistory,
                    parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.pick;
}

QStringList frmHistory::entries() const {
  QStringList out;
  for (int i = 0; i < lstHistory->count(); ++i) out << lstHistory->item(i)->text();
  return out;
}

void frmHistory::hand(bool toReplace) {
  pick.toReplace = toReplace;
  if (lstHistory->currentItem()) pick.text = lstHistory->currentItem()->text();
  accept();
}

void frmHistory::cmdClearList_Click() {
  if (msgBox(QStringLiteral("Clear history list?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  lstHistory->clear();
  if (locateHistory_) locateHistory_->clear();
}

void frmHistory::cmdSave_Click() {
  const std::optional<QString> chosen =
      askListFile(true, QStringLiteral("Save history list to disk"), settings_.text(line::HistoryFile));
  if (!chosen) return;
  settings_.set(line::HistoryFile, *chosen);
  QString error;
  if (!writeHistory(*chosen, entries(), &error)) ReportFailedSave(*chosen, error);
}

void frmHistory::done(int result) {
  // Whole or not at all: a history that cannot be written keeps its file.
  const QString file = settings_.text(line::HistoryFile);
  QString error;
  if (!file.isEmpty()) {
    bool written = false;
    {
      const std::unique_ptr<frmSaving> notice(
          frmSaving::showNotice(QStringLiteral("\r\n") + file + QStringLiteral("\r\n"), this));
      written = writeHistory(file, entries(), &error);
    }
    if (!written) ReportFileError(file, false, error);
  }
  QDialog::done(result);
}

bool frmHistory::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstHistory && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
      delete lstHistory->takeItem(lstHistory->currentRow());
      return true;
    }
    if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier) {
      cmdSave_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- frmFileTemplates ---

frmFileTemplates::frmFileTemplates(SeekerSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFileTemplates"));
  setWindowTitle(QStringLiteral("Choose file templates"));
  // A fixed border: the window keeps the size its controls ask for.
  auto *grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  auto check = [&](const char *name, const QString &caption, int row, int column) {
    auto *c = objectNamed(new QCheckBox(caption, this), name);
    grid->addWidget(c, row, column);
    return c;
  };
  chkRTF = check("chkRTF", QStringLiteral("RTF files"), 0, 0);
  chkDOC = check("chkDOC", QStringLiteral("DOC(X) files"), 1, 0);
  chkTXT = check("chkTXT", QStringLiteral("TXT files"), 2, 0);
  chkHTML = check("chkHTML", QStringLiteral("HTML files"), 3, 0);
  optSelectedFiles = objectNamed(new QRadioButton(QStringLiteral("Only these selected types"), this), "optSelectedFiles");
  optAllFiles = objectNamed(new QRadioButton(QStringLiteral("All files ( *.* )"), this), "optAllFiles");
  optCustom = objectNamed(new QRadioButton(QStringLiteral("Custom template"), this), "optCustom");
  grid->addWidget(optSelectedFiles, 0, 1);
  grid->addWidget(optAllFiles, 1, 1);
  grid->addWidget(optCustom, 2, 1);
  txtCustomTemplate = objectNamed(new QLineEdit(this), "txtCustomTemplate");
  grid->addWidget(txtCustomTemplate, 3, 1);
  lstCustomTemplates = objectNamed(new QListWidget(this), "lstCustomTemplates");
  lstCustomTemplates->addItems({QStringLiteral("*.DOC;*.DOCX"), QStringLiteral("*.XLS;*.XLSX"),
                                QStringLiteral("*.PPT;*.PPTX"), QStringLiteral("*.PUB"), QStringLiteral("*.MDB;*.ACCDB"),
                                QStringLiteral("*.JPG;*.JPEG;*.BMP;*.PNG;*.GIF;*.TIF;*.ICO;*.WMF"),
                                QStringLiteral("*.MPG;*.MPEG;*.WMV;*.AVI"), QStringLiteral("*.MP3;*.WAV"),
                                QStringLiteral("*.DBF")});
  lstCustomTemplates->setCurrentRow(0);
  grid->addWidget(lstCustomTemplates, 4, 1, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("File templates"), this), 7, 0);
  txtFilePattern = objectNamed(new QLineEdit(this), "txtFilePattern");
  grid->addWidget(txtFilePattern, 7, 1);
  chkDocWithWord = check("chkDocWithWord", QStringLiteral("Load DOC files with MS Word"), 4, 0);
  chkJustCollectFileNames = check("chkJustCollectFileNames", QStringLiteral("Collect filenames"), 5, 0);
  cmdOptions = pushButton(this, "cmdOptions", QStringLiteral("&Goto search options window"));
  cmdClose = pushButton(this, "cmdClose", QStringLiteral("&Accept settings and close window"));
  grid->addWidget(cmdOptions, 8, 0);
  grid->addWidget(cmdClose, 8, 1);

  chkRTF->setChecked(settings_.number(line::TypeRtf) == 1);
  chkDOC->setChecked(settings_.number(line::TypeDoc) == 1);
  chkTXT->setChecked(settings_.number(line::TypeTxt) == 1);
  chkHTML->setChecked(settings_.number(line::TypeHtml) == 1);
  chkDocWithWord->setChecked(settings_.number(line::LoadDocWithWord) == 1);
  chkJustCollectFileNames->setChecked(settings_.number(line::JustCollectFileNames) == 1);
  const qint64 kind = settings_.number(line::TemplateKind);
  (kind == 1 ? optAllFiles : kind == 2 ? optCustom : optSelectedFiles)->setChecked(true);
  txtCustomTemplate->setText(settings_.text(line::CustomTemplate));

  for (QCheckBox *c : {chkRTF, chkDOC, chkTXT, chkHTML})
    connect(c, &QCheckBox::clicked, this, &frmFileTemplates::buildTemplate);
  connect(optSelectedFiles, &QRadioButton::clicked, this, [this] { settings_.set(line::TemplateKind, 0); });
  connect(optAllFiles, &QRadioButton::clicked, this, [this] { settings_.set(line::TemplateKind, 1); });
  connect(optCustom, &QRadioButton::clicked, this, [this] { settings_.set(line::TemplateKind, 2); });
  connect(chkJustCollectFileNames, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(line::JustCollectFileNames, on ? 1 : 0); });
  connect(lstCustomTemplates, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { txtCustomTemplate->setText(item->text()); });
  connect(cmdOptions, &QPushButton::clicked, this, [this] { frmOptions::edit(settings_, this); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmFileTemplates::edit(SeekerSettings &settings, QWidget *parent) {
  frmFileTemplates window(settings, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmFileTemplates::buildTemplate() {
  if (optAllFiles->isChecked()) {
    txtFilePattern->setText(QStringLiteral("*.*"));
    return;
  }
  const QString t = templateOfTypes(chkRTF->isChecked(), chkDOC->isChecked(), chkTXT->isChecked(), chkHTML->isChecked());
  if (!t.isEmpty()) txtFilePattern->setText(t);
}

void frmFileTemplates::done(int result) {
  settings_.set(line::TypeRtf, chkRTF->isChecked() ? 1 : 0);
  settings_.set(line::TypeDoc, chkDOC->isChecked() ? 1 : 0);
  settings_.set(line::TypeTxt, chkTXT->isChecked() ? 1 : 0);
  settings_.set(line::TypeHtml, chkHTML->isChecked() ? 1 : 0);
  buildTemplate();
  settings_.set(line::LoadDocWithWord, chkDocWithWord->isChecked() ? 1 : 0);
  settings_.set(line::CustomTemplate, txtCustomTemplate->text());
  if (optAllFiles->isChecked()) {
    settings_.set(line::TemplateKind, 1);
    settings_.set(line::FileTemplates, QStringLiteral("*.*"));
    msgBox(QStringLiteral("When choosing \"All Files\" Make sure that you use an exclusion list\t\r\n"
                          "to avoid searching through non-text files.\r\n"),
           mb::OkOnly | mb::Information, QString(), this);
  } else if (optCustom->isChecked()) {
    settings_.set(line::TemplateKind, 2);
    if (txtCustomTemplate->text().trimmed().isEmpty())
      msgBox(QStringLiteral("The custom template is empty: the file template stays \"") +
                 settings_.text(line::FileTemplates) + QStringLiteral("\"."),
             mb::OkOnly | mb::Exclamation, QString(), this);
    else
      settings_.set(line::FileTemplates, txtCustomTemplate->text());
  } else {
    settings_.set(line::TemplateKind, 0);
    // No type ticked builds no template: the one in force stays.
    if (txtFilePattern->text().trimmed().isEmpty())
      msgBox(QStringLiteral("No file type is ticked: the file template stays \"") +
                 settings_.text(line::FileTemplates) + QStringLiteral("\"."),
             mb::OkOnly | mb::Exclamation, QString(), this);
    else
      settings_.set(line::FileTemplates, txtFilePattern->text());
  }
  QDialog::done(result);
}

// --- frmOptions ---

frmOptions::frmOptions(SeekerSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Set values for various options"));
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto *paths = new QGroupBox(QStringLiteral("First three parameters refer to text level used for finds"), this);
  auto *pathGrid = new QGridLayout(paths);
  auto pathRow = [&](const char *box, const char *set, const QString &caption, int row, QLineEdit *&edit,
                     QPushButton *&button) {
    pathGrid->addWidget(new QLabel(caption, paths), row, 0);
    edit = objectNamed(new QLineEdit(paths), box);
    edit->setReadOnly(true);
    pathGrid->addWidget(edit, row, 1);
    button = pushButton(paths, set, QStringLiteral("..."));
    pathGrid->addWidget(button, row, 2);
  };
  pathRow("txtProg_1", "imgSet_1", QStringLiteral("Text array file"), 0, txtProg_1, imgSet_1);
  pathRow("txtProg_2", "imgSet_2", QStringLiteral("Alt-key macro file"), 1, txtProg_2, imgSet_2);
  pathRow("txtProg_3", "imgSet_3", QStringLiteral("Your text editor"), 2, txtProg_3, imgSet_3);
  pathRow("txtProg_4", "imgSet_4", QStringLiteral("Your custom font"), 3, txtProg_4, imgSet_4);
  layout->addWidget(paths);

  auto *middle = new QHBoxLayout;
  layout->addLayout(middle);
  auto *exclusions = new QGroupBox(this);
  auto *exGrid = new QVBoxLayout(exclusions);
  cmdExclude = pushButton(exclusions, "cmdExclude", QStringLiteral("E&dit exclusion list"));
  chkExclude = objectNamed(new QCheckBox(QStringLiteral("Use exclusion lists"), exclusions), "chkExclude");
  cmdReplaceSections =
      pushButton(exclusions, "cmdReplaceSections", QStringLiteral("Specif&y sections to find and replace"));
  exGrid->addWidget(cmdExclude);
  exGrid->addWidget(chkExclude);
  exGrid->addWidget(cmdReplaceSections);
  middle->addWidget(exclusions);
  auto *checks = new QGroupBox(this);
  auto *checkGrid = new QVBoxLayout(checks);
  chkViewAsHTML = objectNamed(new QCheckBox(QStringLiteral("View and process HTML files as plain text"), checks),
                              "chkViewAsHTML");
  chkConfirmContinue = objectNamed(
      new QCheckBox(QStringLiteral("Confirm continuation of search after finds"), checks), "chkConfirmContinue");
  chkShowEnterstrings = objectNamed(
      new QCheckBox(QStringLiteral("Show \"Enter Strings\" window on startup"), checks), "chkShowEnterstrings");
  checkGrid->addWidget(chkViewAsHTML);
  checkGrid->addWidget(chkConfirmContinue);
  checkGrid->addWidget(chkShowEnterstrings);
  middle->addWidget(checks);

  auto *date = new QGroupBox(QStringLiteral("Date Filter"), this);
  auto *dateRow = new QHBoxLayout(date);
  auto combo = [&](const char *name) {
    auto *c = objectNamed(new QComboBox(date), name);
    c->setEditable(true);
    dateRow->addWidget(c);
    return c;
  };
  lstMonths = combo("lstMonths");
  lstDays = combo("lstDays");
  lstYears = combo("lstYears");
  chkUseDateFilter = objectNamed(new QCheckBox(QStringLiteral("Use date filter"), date), "chkUseDateFilter");
  optBefore = objectNamed(new QRadioButton(QStringLiteral("Before"), date), "optBefore");
  optAfter = objectNamed(new QRadioButton(QStringLiteral("After"), date), "optAfter");
  dateRow->addWidget(chkUseDateFilter);
  dateRow->addWidget(optBefore);
  dateRow->addWidget(optAfter);
  layout->addWidget(date);

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  cmdButtonColour = pushButton(this, "cmdButtonColour", QStringLiteral("&Button colour"));
  cmdMenuFont = pushButton(this, "cmdMenuFont", QStringLiteral("&Menu font"));
  cmdDockstripFont = pushButton(this, "cmdDockstripFont", QStringLiteral("Dockstrip font"));
  cmdExit = pushButton(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdButtonColour, cmdMenuFont, cmdDockstripFont, cmdExit}) bottom->addWidget(b);

  chkConfirmContinue->setChecked(settings_.number(line::AskContinueAfterHalt) == 1);
  chkShowEnterstrings->setChecked(settings_.number(line::ShowStringsAtStart) == 1);
  lstMonths->addItem(settings_.text(line::DateFilterMonthName));
  lstMonths->addItems(monthNames());
  lstYears->addItem(settings_.text(line::DateFilterYear));
  for (int y = 2000; y <= 2050; ++y) lstYears->addItem(QString::number(y));
  lstDays->addItem(settings_.text(line::DateFilterDay));
  for (int d = 1; d <= 31; ++d) lstDays->addItem(QString::number(d));
  for (QComboBox *c : {lstMonths, lstDays, lstYears}) c->setCurrentIndex(0);
  // The date boxes in the colour of the main window's lists (0: none chosen).
  if (const qint64 listColour = settings_.number(line::ListColour); listColour != 0) {
    for (QComboBox *c : {lstMonths, lstDays, lstYears}) {
      QPalette p = c->palette();
      p.setColor(QPalette::Base, colourFromValue(long(listColour)));
      c->setPalette(p);
      if (c->lineEdit()) c->lineEdit()->setPalette(p);
    }
  }
  chkExclude->setChecked(settings_.number(line::ExclusionsOn) == 1);
  (settings_.number(line::DateFilterAfter) != 0 ? optAfter : optBefore)->setChecked(true);
  chkViewAsHTML->setChecked(settings_.number(line::HtmlAsHtml) != 1);
  chkUseDateFilter->setChecked(settings_.number(line::DateFilterOn) == 1);
  txtProg_1->setText(settings_.text(line::TextArrayFile));
  txtProg_2->setText(settings_.text(line::AltMacroFile));
  txtProg_3->setText(settings_.text(line::TextEditor));
  txtProg_4->setText(settings_.text(line::CustomFont));

  connect(chkUseDateFilter, &QCheckBox::clicked, this, [this](bool on) { settings_.set(line::DateFilterOn, on ? 1 : 0); });
  connect(chkExclude, &QCheckBox::clicked, this, [this](bool on) { settings_.set(line::ExclusionsOn, on ? 1 : 0); });
  connect(chkConfirmContinue, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(line::AskContinueAfterHalt, on ? 1 : 0); });
  connect(chkShowEnterstrings, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(line::ShowStringsAtStart, on ? 1 : 0); });
  connect(chkViewAsHTML, &QCheckBox::clicked, this, [this](bool on) { settings_.set(line::HtmlAsHtml, on ? 0 : 1); });
  connect(imgSet_1, &QPushButton::clicked, this, [this] { setPath(1); });
  connect(imgSet_2, &QPushButton::clicked, this, [this] { setPath(2); });
  connect(imgSet_3, &QPushButton::clicked, this, [this] { setPath(3); });
  // The user's custom font: a name picked in the font list (kept as its
  // last choice); cancelling leaves both as they were.
  connect(imgSet_4, &QPushButton::clicked, this, [this] {
    const std::optional<QString> picked = frmFontListFinder::choose(this);
    if (!picked || picked->isEmpty()) return;
    settings_.set(line::LastListFont, *picked);
    settings_.set(line::CustomFont, settings_.text(line::LastListFont));
    txtProg_4->setText(settings_.text(line::CustomFont));
  });
  connect(cmdExclude, &QPushButton::clicked, this, [this] {
    EditExclusions(settings_, this);
    // The exclusion window has its own switch of the same line.
    chkExclude->setChecked(settings_.number(line::ExclusionsOn) == 1);
  });
  connect(cmdReplaceSections, &QPushButton::clicked, this, [this] {
    if (replaceSections) replaceSections();
  });
  connect(cmdButtonColour, &QPushButton::clicked, this, [this] {
    long colour = long(settings_.number(line::ButtonColour));
    if (!ChooseColourSetting(this, true, colour)) colour = long(kNoButtonColour);
    settings_.set(line::ButtonColour, qint64(colour));
    if (colour != long(kNoButtonColour)) ApplyButtonColour(Host::current().mainWindow(), colour);
  });
  connect(cmdMenuFont, &QPushButton::clicked, this, &frmOptions::cmdMenuFont_Click);
  connect(cmdDockstripFont, &QPushButton::clicked, this, &frmOptions::cmdDockstripFont_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  for (QComboBox *c : {lstMonths, lstDays, lstYears}) c->installEventFilter(this);
  connect(lstMonths, &QComboBox::activated, this, &frmOptions::monthLeft);
  connect(lstDays, &QComboBox::activated, this, &frmOptions::dayLeft);
  connect(lstYears, &QComboBox::activated, this, &frmOptions::yearLeft);
}

namespace {
std::function<void()> &sectionsCommand() {
  static std::function<void()> command;
  return command;
}
}  // namespace

void frmOptions::setSectionsCommand(std::function<void()> command) { sectionsCommand() = std::move(command); }

void frmOptions::edit(SeekerSettings &settings, QWidget *parent, std::function<void()> replaceSections) {
  frmOptions window(settings, parent ? parent : Host::current().mainWindow());
  window.replaceSections = replaceSections ? std::move(replaceSections) : sectionsCommand();
  runModal(window);
}

void frmOptions::cmdMenuFont_Click() {
  const FontSetting current{settings_.text(line::MenuFontName), int(settings_.number(line::MenuFontSize)),
                            settings_.number(line::MenuFontBold) == 1};
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, current);
  if (!chosen || chosen->name.isEmpty()) return;
  settings_.set(line::MenuFontName, chosen->name);
  settings_.set(line::MenuFontSize, chosen->size);
  settings_.set(line::MenuFontBold, chosen->bold ? 1 : 0);
  if (auto *main = qobject_cast<QMainWindow *>(Host::current().mainWindow())) {
    QFont f = main->menuBar()->font();
    f.setFamily(chosen->name);
    if (chosen->size > 0) f.setPointSize(chosen->size);
    f.setBold(chosen->bold);
    main->menuBar()->setFont(f);
  }
}

void frmOptions::cmdDockstripFont_Click() {
  if (!ChooseQuickFontLines(settings_, line::SideBarFontName, line::SideBarFontSize, this)) return;
  QWidget *main = Host::current().mainWindow();
  QWidget *bar = main ? main->findChild<QWidget *>(QStringLiteral("iGridListBar")) : nullptr;
  if (bar && bar->isVisible()) {
    QFont f = bar->font();
    if (!settings_.text(line::SideBarFontName).isEmpty()) f.setFamily(settings_.text(line::SideBarFontName));
    if (settings_.number(line::SideBarFontSize) > 0) f.setPointSize(int(settings_.number(line::SideBarFontSize)));
    bar->setFont(f);
  }
}

void frmOptions::setPath(int row) {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = QStringLiteral("Get file from disk");
  const int settingLine = row == 1 ? line::TextArrayFile : row == 2 ? line::AltMacroFile : line::TextEditor;
  ask.fileName = settings_.text(settingLine);
  ask.filters = {QStringLiteral("All files (*.*)")};
  const std::optional<QString> chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  settings_.set(settingLine, *chosen);
  (row == 1 ? txtProg_1 : row == 2 ? txtProg_2 : txtProg_3)->setText(*chosen);
}

void frmOptions::monthLeft() {
  const QString text = lstMonths->currentText();
  settings_.set(line::DateFilterMonthName, text);
  const qsizetype month = monthNames().indexOf(text);
  if (month >= 0) settings_.set(line::DateFilterMonth, int(month) + 1);
}

void frmOptions::dayLeft() {
  const QString text = lstDays->currentText();
  if (refusing_) return;
  if (validFilterDay(text)) {
    settings_.set(line::DateFilterDay, text.trimmed());
    return;
  }
  refusing_ = true;
  msgBox(QStringLiteral("The day of the date filter must be a number from 1 to 31: \"") + text +
             QStringLiteral("\" is not taken."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  lstDays->setEditText(settings_.text(line::DateFilterDay));
  refusing_ = false;
}

void frmOptions::yearLeft() {
  const QString text = lstYears->currentText();
  if (refusing_) return;
  if (validFilterYear(text)) {
    settings_.set(line::DateFilterYear, text.trimmed());
    return;
  }
  refusing_ = true;
  msgBox(QStringLiteral("The year of the date filter must have four digits: \"") + text +
             QStringLiteral("\" is not taken."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  lstYears->setEditText(settings_.text(line::DateFilterYear));
  refusing_ = false;
}

bool frmOptions::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == lstMonths) monthLeft();
    if (watched == lstDays) dayLeft();
    if (watched == lstYears) yearLeft();
  }
  return QDialog::eventFilter(watched, event);
}

void frmOptions::done(int result) {
  // A box still being typed in is left now.
  monthLeft();
  if (lstDays->currentText() != settings_.text(line::DateFilterDay)) dayLeft();
  if (lstYears->currentText() != settings_.text(line::DateFilterYear)) yearLeft();
  settings_.set(line::DateFilterAfter, optBefore->isChecked() ? 0 : 1);
  QDialog::done(result);
}

// --- Exclusions ---

void EditExclusions(SeekerSettings &settings, QWidget *parent) {
  QStringList entries;
  for (int n = line::FirstExclusion; n <= line::LastExclusion; ++n) entries << settings.text(n);
  const frmExclude::Result r =
      frmExclude::edit(entries, kExclusionEntries, settings.number(line::ExclusionsOn) == 1, parent);
  settings.set(line::ExclusionsOn, r.inUse ? 1 : 0);
  if (!r.accepted) return;
  for (int i = 0; i < kExclusionEntries; ++i) settings.set(line::FirstExclusion + i, r.entries.value(i));
}

}  // namespace vh::seeker

#include "moc_search_aid_windows.cpp"
