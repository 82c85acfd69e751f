#include "find_files/compare_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "find_files/checked_lists.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_picker.h"
#include "find_files/hunter_routines.h"
#include "find_files/list_windows.h"
#include "find_files/search_aid_windows.h"

namespace vh::hunter {

QStringList compareTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.txt;*.lst;*.asc"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.mp4"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.ico")};
}

QString compareProgressText(int entry, int entries, int rows) {
  return digitsInThousands(entry) + QLatin1String(" of ") + digitsInThousands(entries) +
         QLatin1String(" cycles, checking ") + digitsInThousands(rows) +
         QLatin1String(" files on the main level for each cycle.");
}

QString sourcePath(const QString &folder, const QString &name) { return joinFolder(folder, name); }

frmSourceFolder::frmSourceFolder(frmHunter &main) : QDialog(&main), main_(main) {
  QVBoxLayout *outer = buildListWindow(this, "frmSourceFolder", QStringLiteral("Compare source and tree"), &menuBar);
  auto *frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *rows = new QVBoxLayout(frame1);
  txtSourceFolder = objectNamed(new QLineEdit(frame1), "txtSourceFolder");
  rows->addWidget(txtSourceFolder);
  auto *bar = new QHBoxLayout;
  const auto button = [&](const char *name, const char *text, const char *tip = "") {
    return addBarButton(frame1, bar, name, text, tip);
  };
  cmdCheckFiles = button("cmdCheckFiles", "Chec&k files", "");
  cmdSource = button("cmdSource", "&Source folder", "");
  cmdFileInfo = button("cmdFileInfo", "File &info", "Info on current file in list");
  cmdDeleteFiles = button("cmdDeleteFiles", "&Delete files", "");
  cmdFind = button("cmdFind", "&Find in list", "Find file in list");
  cmdClose = button("cmdClose", "&Close", "");
  cmdStopSearch = button("cmdStopSearch", "Stop", "Stop search now");
  cmdStopSearch->setEnabled(false);
  rows->addLayout(bar);
  auto *line2 = new QHBoxLayout;
  line2->addWidget(new QLabel(QStringLiteral("File template"), frame1));
  txtSearchSpec = objectNamed(new QComboBox(frame1), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems(compareTemplates());
  line2->addWidget(txtSearchSpec);
  line2->addWidget(new QLabel(QStringLiteral("Matching files"), frame1));
  lblNoOfFiles = objectNamed(new QLabel(frame1), "lblNoOfFiles");
  line2->addWidget(lblNoOfFiles);
  chkConfirmDeletion = objectNamed(new QCheckBox(QStringLiteral("Confirm file deletion"), frame1), "chkConfirmDeletion");
  line2->addWidget(chkConfirmDeletion);
  line2->addStretch();
  rows->addLayout(line2);
  lblFiles = objectNamed(new QLabel(frame1), "lblFiles");
  rows->addWidget(lblFiles);
  outer->addWidget(frame1);
  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *inner = new QVBoxLayout(Frame2);
  lstSourceFiles = objectNamed(new QListWidget(Frame2), "lstSourceFiles");
  inner->addWidget(lstSourceFiles);
  outer->addWidget(Frame2, 1);

  const auto barCommand = [this](const char *name, const char *caption, std::function<void()> run) {
    menuBarCommand(this, menuBar, name, QString::fromLatin1(caption), std::move(run));
  };
  barCommand("mnuClose", "&Close", [this] { close(); });
  barCommand("mnuCheckFiles", "Check files  [f12]", [this] { mnuCheckFiles_Click(); });
  barCommand("mnuSourceFolder", "Source files  [f5]", [this] { cmdSource_Click(); });
  barCommand("mnuDeleteFiles", "Delete files  [Shift-Del]", [this] { mnuDeleteFiles_Click(); });
  barCommand("mnuFind", "Find file", [this] { mnuFind_Click(); });
  barCommand("mnuFileInfo", "File info", [this] { mnuFileInfo_Click(); });
  // Alt+C is the menu bar's "&Close", not a second key of the button.
  giveMenuBarItsKeys(this, menuBar);
  connect(cmdCheckFiles, &QPushButton::clicked, this, &frmSourceFolder::mnuCheckFiles_Click);
  connect(cmdSource, &QPushButton::clicked, this, &frmSourceFolder::cmdSource_Click);
  connect(cmdFileInfo, &QPushButton::clicked, this, &frmSourceFolder::mnuFileInfo_Click);
  connect(cmdDeleteFiles, &QPushButton::clicked, this, &frmSourceFolder::mnuDeleteFiles_Click);
  connect(cmdFind, &QPushButton::clicked, this, &frmSourceFolder::mnuFind_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdStopSearch, &QPushButton::clicked, this, [this] { stop_ = true; });
  connect(chkConfirmDeletion, &QCheckBox::clicked, this,
          [this](bool on) { main_.settings().set(line::ConfirmDeletion, on ? 1 : 0); });
  connect(txtSourceFolder, &QLineEdit::textEdited, this,
          [this](const QString &t) { main_.settings().set(line::CompareFolder, t); });
  const auto templateChosen = [this] {
    // The list stays as it is while a check goes through it.
    if (loading_ || busy_) return;
    main_.settings().set(line::CompareTemplate, txtSearchSpec->currentText());
    FillSourceList();
  };
  connect(txtSearchSpec, &QComboBox::textActivated, this, templateChosen);
  connect(txtSearchSpec->lineEdit(), &QLineEdit::returnPressed, this, templateChosen);
  // A click, a double click or Space on an entry recounts the ticks, which
  // after a check replaces its count of matches.
  const auto recount = [this] {
    if (!busy_) ShowTickCount(CountTicks());
  };
  connect(lstSourceFiles, &QListWidget::itemChanged, this, recount);
  connect(lstSourceFiles, &QListWidget::itemClicked, this, recount);
  connect(lstSourceFiles, &QListWidget::itemDoubleClicked, this, recount);
  lstSourceFiles->installEventFilter(this);

  HunterSettings &s = main_.settings();
  setMinimumSize(twipsToPixels(10110), twipsToPixels(6000));
  restorePlace(this, s, line::CompareLeft, line::CompareTop, line::CompareHeight, line::CompareWidth, &main_);
  txtSourceFolder->setText(s.text(line::CompareFolder));
  txtSearchSpec->setCurrentText(s.text(line::CompareTemplate).isEmpty() ? QStringLiteral("*.*")
                                                                        : s.text(line::CompareTemplate));
  chkConfirmDeletion->setChecked(s.number(line::ConfirmDeletion) == 1);
  FillSourceList();
  loading_ = false;
}

frmSourceFolder *frmSourceFolder::open(frmHunter &main) { return openListWindow<frmSourceFolder>(main, "frmSourceFolder"); }

void frmHunter::mnuCompareSource_Click() { frmSourceFolder::open(*this); }

void frmSourceFolder::FillSourceList() {
  if (busy_) return;
  const QString folder = txtSourceFolder->text();
  listedFolder_ = folder;
  const QStringList names = folder.isEmpty() || !QFileInfo(folder).isDir()
                                ? QStringList()
                                : listMatchingFiles(folder, txtSearchSpec->currentText());
  lblNoOfFiles->setText(QString::number(names.size()));
  lstSourceFiles->clear();
  for (const QString &n : names) {
    auto *item = new QListWidgetItem(n, lstSourceFiles);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  lstSourceFiles->setFocus();
}

int frmSourceFolder::CountTicks() const { return tickedEntries(lstSourceFiles); }

void frmSourceFolder::ShowTickCount(int count) { Frame2->setTitle(selectedFilesCaption(count)); }

void frmSourceFolder::mnuCheckFiles_Click() {
  if (busy_) return;
  FoundFilesModel &m = main_.foundFiles();
  if (m.rowCount() == 0) {
    msgBox(QStringLiteral("No files in list on main level."), mb::OkOnly | mb::Information);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdStopSearch->setEnabled(true);
  stop_ = false;
  busy_ = true;
  for (int i = 0; i < lstSourceFiles->count(); ++i) lstSourceFiles->item(i)->setCheckState(Qt::Unchecked);
  const int rows = m.rowCount(), entries = lstSourceFiles->count();
  const QString folder = listedFolder_;
  int matches = 0;
  for (int n = 0; n < entries && !stop_; ++n) {
    lstSourceFiles->setCurrentRow(n);
    QApplication::processEvents();
    QListWidgetItem *item = lstSourceFiles->item(n);
    if (!item) break;  // the list was emptied meanwhile
    lblFiles->setText(compareProgressText(n + 1, entries, rows));
    const QString source = item->text();
    const QString path = sourcePath(folder, source);
    for (int r = 0; r < rows; ++r) {
      const QString name = m.text(r, 0);
      // The source file itself, listed because its folder lies in the
      // searched tree (or is reached there through a link), is no copy of
      // itself.
      if (!name.isEmpty() && (name.contains(source) || source.contains(name)) &&
          !pathsReachOneFile(m.fullPath(r), path)) {
        item->setCheckState(Qt::Checked);
        ++matches;
      }
      if (stop_) break;
    }
  }
  cmdStopSearch->setEnabled(false);
  stop_ = busy_ = false;
  ShowTickCount(matches);
  QApplication::restoreOverrideCursor();
}

void frmSourceFolder::cmdSource_Click() {
  if (busy_) return;
  const std::optional<QString> folder =
      PickHunterFolder(main_, this, QStringLiteral("Specify folder with files to compare"), QStringLiteral("*.*"));
  if (!folder) return;
  txtSourceFolder->setText(*folder);
  main_.settings().set(line::CompareFolder, *folder);
  FillSourceList();
}

void frmSourceFolder::mnuFileInfo_Click() {
  QListWidgetItem *item = lstSourceFiles->currentItem();
  if (!item || item->text() == QLatin1String(kTrashedEntry)) return;
  // The program's information window, with the times of this window.
  const QString path = sourcePath(listedFolder_, item->text());
  ShowFileInformationTexts(listFileInfoTexts(path, QDateTime::currentDateTime()), this, hunterInformationLayout(path));
}

void frmSourceFolder::mnuDeleteFiles_Click() {
  if (busy_ || !agreeToTrash(CountTicks())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stop_ = false;
  // Busy while the files go: a check, a refill or the window's closing
  // meanwhile would change the ticks the user agreed to, or take away the
  // entries being gone through.
  busy_ = true;
  // The listed files, wherever the folder line points now.
  const QString folder = listedFolder_;
  trashTickedEntries(
      lstSourceFiles, main_.settings().number(line::ConfirmDeletion) == 1,
      [&](int row) { return sourcePath(folder, lstSourceFiles->item(row)->text()); }, {}, stop_);
  busy_ = false;
  FillSourceList();
  ShowTickCount(CountTicks());
  QApplication::restoreOverrideCursor();
}

void frmSourceFolder::mnuFind_Click() {
  // The find window works on the main window's "Files found" list, where
  // the matches of the compare are, and answers nothing this window uses.
  hunter::frmFindStingInList::showModal(main_);
  lstSourceFiles->setFocus();
}

void frmSourceFolder::closeEvent(QCloseEvent *event) {
  if (busy_) {
    event->ignore();
    return;
  }
  HunterSettings &s = main_.settings();
  keepPlace(this, s, line::CompareLeft, line::CompareTop, line::CompareHeight, line::CompareWidth);
  s.set(line::CompareFolder, txtSourceFolder->text());
  s.set(line::CompareTemplate, txtSearchSpec->currentText());
  QApplication::restoreOverrideCursor();
  event->accept();
}

bool frmSourceFolder::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSourceFiles &&
      tickedListKey(main_, this, event, [this] { mnuFileInfo_Click(); }, [this] { mnuFind_Click(); }))
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::hunter
