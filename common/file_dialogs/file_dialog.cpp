#include "common/file_dialogs/file_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/folder_tree.h"
#include "common/platform/message_box.h"
#include "common/platform/units.h"
#include "common/platform/vb_format.h"

namespace vh {

namespace {
std::function<int(const QString &)> &overwritePrompt() {
  static std::function<int(const QString &)> prompt;
  return prompt;
}
std::function<std::optional<QString>(const QString &)> &templateChooser() {
  static std::function<std::optional<QString>(const QString &)> chooser;
  return chooser;
}

int AskOverwrite(const QString &path) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("OverwriteFilePath"), path);
  h.DialogResult = mb::No;
  if (overwritePrompt()) return overwritePrompt()(path);
  return msgBox(joinLines({QStringLiteral("This file already exists:"), QString(), QDir::toNativeSeparators(path),
                           QString(), QStringLiteral("Overwrite it?")}),
                mb::YesNoCancel | mb::Exclamation | mb::DefaultButton2);
}

QVariant setting(const char *role, const QVariant &fallback = QVariant()) {
  return Host::current().setting(QString::fromLatin1(role), fallback);
}
int intSetting(const char *role, int fallback = 0) {
  const QVariant v = setting(role);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : fallback;
}
void setSetting(const char *role, const QVariant &value) { Host::current().setSetting(QString::fromLatin1(role), value); }

const char *const kWidthRoles[] = {"FileListColumnWidths.1", "FileListColumnWidths.2", "FileListColumnWidths.3",
                                   "FileListColumnWidths.4"};
constexpr int kMinSplitter = 40;
}  // namespace

void setOverwritePrompt(std::function<int(const QString &path)> prompt) { overwritePrompt() = std::move(prompt); }
void setTemplatePatternChooser(std::function<std::optional<QString>(const QString &pattern)> chooser) {
  templateChooser() = std::move(chooser);
}

frmMyGetFile::frmMyGetFile(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMyGetFile"));
  setSizeGripEnabled(true);
  buildWindow();
  loadRequest();
}

frmMyGetFile::~frmMyGetFile() = default;

void frmMyGetFile::buildWindow() {
  auto *outer = new QVBoxLayout(this);

  // Filter bar.
  auto *filters = new QHBoxLayout;
  filters->addWidget(new QLabel(QStringLiteral("Show only"), this));
  auto check = [&](QCheckBox *&box, const char *text) {
    box = new QCheckBox(QString::fromLatin1(text), this);
    filters->addWidget(box);
    connect(box, &QCheckBox::clicked, this, &frmMyGetFile::typeFilterClicked);
  };
  check(chkShowHTMLfiles, "HTML files");
  check(chkShowPDFs, "PDF files");
  check(chkShowTextFiles, "Text files");
  check(chkShowOfficeFiles, "Office files");
  check(chkShowImageFiles, "Image files");
  cmdTemplate = new QPushButton(QStringLiteral("&Template"), this);
  cmdShowAllFiles = new QPushButton(QStringLiteral("S&how all files"), this);
  cmdEscape = new QPushButton(QStringLiteral("Stop"), this);
  progressBar = new QProgressBar(this);
  cmdEscape->hide();
  progressBar->hide();
  filters->addWidget(cmdTemplate);
  filters->addWidget(cmdShowAllFiles);
  filters->addWidget(cmdEscape);
  filters->addWidget(progressBar, 1);
  filters->addStretch();
  connect(cmdTemplate, &QPushButton::clicked, this, &frmMyGetFile::Template);
  connect(cmdShowAllFiles, &QPushButton::clicked, this, &frmMyGetFile::ShowAllFiles);
  connect(cmdEscape, &QPushButton::clicked, this, &frmMyGetFile::requestStop);

  txtSearchSpec = new QComboBox(this);
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  txtSearchSpec->setMinimumContentsLength(24);
  connect(txtSearchSpec, &QComboBox::activated, this, [this] {
    patternChosen();
    txtSearchSpec->setFocus();
  });
  connect(txtSearchSpec->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (!firstActivationPending_) patternChosen();
  });
  auto *top = new QHBoxLayout;
  top->addLayout(filters, 1);
  top->addWidget(txtSearchSpec);
  outer->addLayout(top);

  // Tree | path box over the list.
  splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setChildrenCollapsible(false);
  dirTree = new FolderTree(splitter);
  dirTree->setMinimumWidth(kMinSplitter);
  auto *right = new QWidget(splitter);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(3, 0, 0, 0);
  txtFullPath = new QLineEdit(right);
  txtFullPath->setReadOnly(true);
  ListView1 = new QTreeView(right);
  listModel = new FileListModel(ListView1);
  ListView1->setModel(listModel);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setDragEnabled(true);
  ListView1->setDragDropMode(QAbstractItemView::DragOnly);
  ListView1->setDefaultDropAction(Qt::CopyAction);
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSortIndicatorShown(true);
  ListView1->installEventFilter(this);
  rightLayout->addWidget(txtFullPath);
  rightLayout->addWidget(ListView1, 1);
  splitter->addWidget(dirTree);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  outer->addWidget(splitter, 1);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmMyGetFile::ColumnClick);
  connect(ListView1, &QTreeView::clicked, this, &frmMyGetFile::listClicked);
  connect(ListView1, &QTreeView::doubleClicked, this, &frmMyGetFile::listDoubleClicked);
  connect(dirTree, &FolderTree::folderChosen, this, &frmMyGetFile::GoToFolder);
  connect(dirTree, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath->setText(p); });

  // Name line.
  auto *bottom = new QHBoxLayout;
  txtFileName = new QLineEdit(this);
  lblNoOfChars = new QLabel(QStringLiteral("0 chars."), this);
  cmdFileNames = new QPushButton(QStringLiteral("F1"), this);
  cmdRetrieve = new QPushButton(QStringLiteral("&Load file(s)"), this);
  cmdNoLoad = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdRetrieve->setAutoDefault(false);
  cmdNoLoad->setAutoDefault(false);
  cmdFileNames->setAutoDefault(false);
  cmdEscape->setAutoDefault(false);
  bottom->addWidget(txtFileName, 1);
  bottom->addWidget(lblNoOfChars);
  bottom->addWidget(cmdFileNames);
  bottom->addWidget(cmdRetrieve);
  bottom->addWidget(cmdNoLoad);
  outer->addLayout(bottom);
  connect(txtFileName, &QLineEdit::textChanged, this, [this](const QString &text) {
    Host::current().setValue(QStringLiteral("FileDialogSaveName"), text);
    lblNoOfChars->setText(QString::number(text.size()) + QStringLiteral(" chars."));
  });
  connect(txtFileName, &QLineEdit::returnPressed, this, [this] {
    if (saveMode_ == fdsave::Save) AcceptChoice();
  });
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmMyGetFile::AcceptChoice);
  connect(cmdNoLoad, &QPushButton::clicked, this, &frmMyGetFile::Cancel);
  connect(cmdFileNames, &QPushButton::clicked, this, [this] {
    // The name-entry window belongs to the program; without it the button
    // only says where it applies.
    if (saveMode_ != fdsave::Save) msgBox(QStringLiteral("Only active when saving files"), mb::OkOnly | mb::Information);
  });
}

void frmMyGetFile::loadRequest() {
  Host &h = Host::current();
  mode_ = h.FileDialogMode;
  saveMode_ = h.FileDialogSaveMode;
  firstActivationPending_ = true;
  firstListing_ = true;
  lastListedPath_.clear();

  chkShowPDFs->setChecked(intSetting("ShowPdfFiles") == 1);
  chkShowTextFiles->setChecked(intSetting("ShowTextFiles") == 1);
  chkShowImageFiles->setChecked(intSetting("ShowImageFiles") == 1);
  chkShowOfficeFiles->setChecked(intSetting("ShowOfficeFiles") == 1);
  chkShowHTMLfiles->setChecked(intSetting("ShowHtmlFiles") == 1);
  dirTree->setShowHidden(intSetting("ShowHiddenFolders") == 1);

  folder_ = chooseStartFolder(setting("DefaultFolder").toString(), saveMode_, h.TargetFolder,
                              setting("FileDialogLastFolder").toString(), QDir::currentPath());
  h.setValue(QStringLiteral("FileDialogFolder"), folder_);

  txtSearchSpec->addItems(standardPatterns());
  txtSearchSpec->setCurrentText(h.FileDialogPattern.isEmpty() ? QStringLiteral("*.*") : h.FileDialogPattern);
  if (mode_ == fdmode::CustomPattern) {
    const QString custom = setting("CustomPatternText").toString();
    if (!custom.isEmpty() && txtSearchSpec->findText(custom) < 0) {
      txtSearchSpec->addItem(custom);
      txtSearchSpec->setCurrentIndex(txtSearchSpec->count() - 1);
    } else {
      const int index = intSetting("CustomPatternIndex", -1);
      if (index >= 0 && index < txtSearchSpec->count()) txtSearchSpec->setCurrentIndex(index);
    }
  }

  setWindowTitle(fileDialogTitle(mode_, saveMode_));
  cmdRetrieve->setText(acceptCaption(mode_, saveMode_));
  cmdRetrieve->setToolTip(proceedTooltip(saveMode_));
  cmdRetrieve->setVisible(!acceptHidden(mode_));
  cmdRetrieve->setEnabled(acceptEnabled(mode_));
  if (saveMode_ == fdsave::Save) {
    cmdRetrieve->setStyleSheet(QStringLiteral("background-color: %1").arg(colourFromValue(0xE7F9E6).name()));
    setTabOrder(txtFileName, ListView1);
    txtFileName->setText(bareSaveName(h.value(QStringLiteral("FileDialogSaveName")).toString()));
  }
  contract_.begin();

  listModel->setDateFormat(listDateFormat(intSetting("DayFirstDates", 1) == 1, intSetting("TwentyFourHourClock", 1) == 1));
  listModel->setIndividualIcons(intSetting("IndividualFileIcons") == 1);
  listModel->setCheckable(intSetting("FileListCheckBoxes") == 1);
  listModel->sortBy({h.value(QStringLiteral("FileDialogSortColumn"), 0).toInt(),
                     h.value(QStringLiteral("FileDialogSortDescending"), false).toBool()});

  const QString font = setting("FileListFontName").toString();
  if (!font.isEmpty()) {
    QFont f(font);
    const int size = intSetting("FileListFontSize");
    if (size > 0) f.setPointSize(size);
    f.setBold(intSetting("FileListFontBold") == 1);
    for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(dirTree),
                       static_cast<QWidget *>(txtSearchSpec), static_cast<QWidget *>(txtFullPath)})
      w->setFont(f);
  }

  resize(900, 600);
  restoreWindowPlacement(this, QStringLiteral("FileDialog"), h.mainWindow());
  if (mode_ != fdmode::SavePdf) txtSearchSpec->setCurrentText(applyTypeFilters(txtSearchSpec->currentText(), tickedFilters()));
  if (intSetting("FileDialogViewMode") == 1) dirTree->hide();
}

void frmMyGetFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivationPending_) firstActivation();
}

void frmMyGetFile::firstActivation() {
  firstActivationPending_ = false;
  const int left = qMax(intSetting("FileDialogSplitterLeft", 220), kMinSplitter);
  splitter->setSizes({left, qMax(width() - left, kMinSplitter)});
  dirTree->FillDriveTree();
  txtFullPath->setText(folder_);
  SetTreePath(folder_);
  ListFiles();
  lastListedPath_.clear();
  applyStartColumnWidths();
  const QString chosen = Host::current().value(QStringLiteral("ChosenFileName")).toString();
  bool found = false;
  if (!chosen.isEmpty()) {
    for (int i = 0; i < listModel->rowCount() && !found; ++i)
      if (listModel->row(i).name == chosen) {
        ListView1->setCurrentIndex(listModel->index(i, 0));
        found = true;
      }
  }
  if (!found && listModel->rowCount() > 0) ListView1->setCurrentIndex(listModel->index(0, 0));
  if (saveMode_ == fdsave::Save)
    txtFileName->setFocus();
  else
    dirTree->setFocus();
}

void frmMyGetFile::applyStartColumnWidths() {
  const int first = intSetting(kWidthRoles[0]);
  if (first > 250) {
    for (int c = 0; c < 4; ++c) ListView1->setColumnWidth(c, twipsToPixels(intSetting(kWidthRoles[c])));
    return;
  }
  const double w = ListView1->viewport()->width();
  ListView1->setColumnWidth(ColName, int(w * 21 / 48));
  ListView1->setColumnWidth(ColSize, int(w / 9));
  ListView1->setColumnWidth(ColType, int(w * 3 / 40));
  ListView1->setColumnWidth(ColModified, int(w / 5.5));
}

bool frmMyGetFile::SetTreePath(const QString &path) { return dirTree->SetTreePath(path); }

void frmMyGetFile::GoToFolder(const QString &folder) {
  if (listing_) return;
  folder_ = QDir::cleanPath(folder);
  Host::current().setValue(QStringLiteral("FileDialogFolder"), folder_);
  txtFullPath->setText(folder_);
  ListFiles();
}

int frmMyGetFile::tickedFilters() const {
  int t = 0;
  if (chkShowHTMLfiles->isChecked()) t |= FilterHtml;
  if (chkShowPDFs->isChecked()) t |= FilterPdf;
  if (chkShowTextFiles->isChecked()) t |= FilterText;
  if (chkShowOfficeFiles->isChecked()) t |= FilterOffice;
  if (chkShowImageFiles->isChecked()) t |= FilterImage;
  return t;
}

void frmMyGetFile::setBusy(bool busy) {
  // While a long listing lets the message loop run, only Stop may act:
  // everything that would list again or end the window waits.
  for (QWidget *w : std::initializer_list<QWidget *>{dirTree, txtSearchSpec, chkShowHTMLfiles, chkShowPDFs, chkShowTextFiles,
                                                    chkShowOfficeFiles, chkShowImageFiles, cmdTemplate, cmdShowAllFiles,
                                                    txtFileName, cmdFileNames, cmdNoLoad})
    w->setEnabled(!busy);
  cmdRetrieve->setEnabled(!busy && acceptEnabled(mode_));
}

void frmMyGetFile::ListFiles() {
  if (firstActivationPending_ || listing_) return;
  if (!lastListedPath_.isEmpty() && txtFullPath->text() == lastListedPath_) return;
  listing_ = true;
  stopRequested_ = false;
  setBusy(true);
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);

  ListingRequest request{folder_, txtSearchSpec->currentText(), intSetting("IndividualFileIcons") == 1};
  bool yielding = false;
  QElapsedTimer sinceYield;
  auto tick = [&](int i, int count) {
    if (!yielding) {
      yielding = true;
      ListView1->hide();
      progressBar->setRange(0, count - 1);
      progressBar->show();
      cmdEscape->show();
      cmdEscape->setFocus();
      sinceYield.start();
      QCoreApplication::processEvents();
    } else if (sinceYield.elapsed() >= 15) {
      // Yielding on every file would cost more than the listing itself; a
      // few dozen times a second keeps Stop and the progress live.
      progressBar->setValue(i);
      QCoreApplication::processEvents();
      sinceYield.restart();
    }
    return !stopRequested_;
  };
  ListingResult result = listFolder(request, tick);

  const int rows = int(result.rows.size());
  listModel->setFolder(folder_);
  listModel->setRows(std::move(result.rows));
  ListView1->show();
  if (result.stopped || rows < result.entryCount) {
    auto count = [](int n) {
      const QString s = formatNumber(n, QStringLiteral("###,###"));
      return s.isEmpty() ? QStringLiteral("0") : s;
    };
    msgBox(QStringLiteral("Only ") + count(rows) + QStringLiteral(" of the ") + count(result.entryCount) +
               QStringLiteral(" files in this directory were read."),
           mb::OkOnly | mb::Exclamation);
  }
  setWindowTitle(fileDialogTitle(mode_, saveMode_) + listingTitleSuffix(result.entryCount, result.totalBytes));
  if (yielding) {
    progressBar->hide();
    cmdEscape->hide();
  }
  txtFullPath->setText(folder_);
  lastListedPath_ = txtFullPath->text();
  firstListing_ = false;
  if (listModel->rowCount() > 0) {
    ListView1->selectionModel()->clearSelection();
    ListView1->setCurrentIndex(listModel->index(0, 0));
  }
  listing_ = false;
  setBusy(false);
  if (closePending_) {
    closePending_ = false;
    close();
  }
}

void frmMyGetFile::patternChosen() {
  if (listing_) return;
  setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  setSetting("CustomPatternText", txtSearchSpec->currentText());
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::typeFilterClicked() {
  setSetting("ShowHtmlFiles", chkShowHTMLfiles->isChecked() ? 1 : 0);
  setSetting("ShowPdfFiles", chkShowPDFs->isChecked() ? 1 : 0);
  setSetting("ShowTextFiles", chkShowTextFiles->isChecked() ? 1 : 0);
  setSetting("ShowOfficeFiles", chkShowOfficeFiles->isChecked() ? 1 : 0);
  setSetting("ShowImageFiles", chkShowImageFiles->isChecked() ? 1 : 0);
  ApplyTypeFilters();
}

void frmMyGetFile::ApplyTypeFilters() {
  if (listing_) return;
  txtSearchSpec->setCurrentText(applyTypeFilters(txtSearchSpec->currentText(), tickedFilters()));
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::ShowAllFiles() {
  if (listing_) return;
  for (const char *role : {"ShowHtmlFiles", "ShowPdfFiles", "ShowTextFiles", "ShowOfficeFiles", "ShowImageFiles"})
    setSetting(role, 0);
  for (QCheckBox *box : {chkShowHTMLfiles, chkShowPDFs, chkShowTextFiles, chkShowOfficeFiles, chkShowImageFiles})
    box->setChecked(false);
  txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::Template() {
  if (listing_) return;
  if (!templateChooser()) {
    Host::current().showOptionUnavailable();
    return;
  }
  Host &h = Host::current();
  h.DialogResult = -1;
  h.setValue(QStringLiteral("TemplatePattern"), txtSearchSpec->currentText());
  const std::optional<QString> chosen = templateChooser()(txtSearchSpec->currentText());
  // The template window's result is not the dialog's.
  h.DialogResult = 0;
  if (!chosen) return;
  h.setValue(QStringLiteral("TemplatePattern"), *chosen);
  txtSearchSpec->setCurrentText(*chosen);
  lastListedPath_.clear();
  ListFiles();
}

QStringList frmMyGetFile::selectedNames() const {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  QStringList names;
  for (int r : rows) names.append(listModel->row(r).name);
  return names;
}

void frmMyGetFile::selectNames(const QStringList &names) {
  QItemSelection selection;
  for (int i = 0; i < listModel->rowCount(); ++i)
    if (names.contains(listModel->row(i).name)) selection.select(listModel->index(i, 0), listModel->index(i, 3));
  ListView1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void frmMyGetFile::ColumnClick(int column) {
  if (listing_ || listModel->rowCount() < 2) return;
  const SortState next = nextSort(listModel->sortState(), column);
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogSortColumn"), next.column);
  h.setValue(QStringLiteral("FileDialogSortDescending"), next.descending);
  listModel->sortBy(next);  // the selection follows its files
  ListView1->header()->setSortIndicator(next.column, next.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmMyGetFile::listClicked() {
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid()) txtFileName->setText(listModel->row(current.row()).name);
}

void frmMyGetFile::listDoubleClicked() {
  if (listing_) return;
  if (saveMode_ == fdsave::Save || saveMode_ == fdsave::Append) {
    listClicked();
    return;
  }
  setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  setSetting("CustomPatternText", txtSearchSpec->currentText());
  if (mode_ != fdmode::ViewOnly) TakeSelectedFiles();
}

bool frmMyGetFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyRelease) {
    const auto *key = static_cast<QKeyEvent *>(event);
    static const int moves[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    if (key->modifiers() == Qt::NoModifier && std::find(std::begin(moves), std::end(moves), key->key()) != std::end(moves))
      listClicked();
  }
  return QDialog::eventFilter(watched, event);
}

void frmMyGetFile::rememberVisited(const QString &folder) {
  if (!visited_.contains(folder)) visited_.append(folder);
}

void frmMyGetFile::AcceptChoice() {
  if (listing_ || !acceptEnabled(mode_)) return;
  Host &h = Host::current();
  if (saveMode_ == fdsave::Save) {
    const QString name = txtFileName->text().trimmed();
    if (!checkSaveName(name)) return;
    const QString path = joinFolderName(folder_, name);
    h.setValue(QStringLiteral("FileDialogSaveName"), path);
    if (QFileInfo::exists(path)) {
      const int answer = AskOverwrite(path);
      if (answer == mb::Cancel) {
        contract_.cancel();
        finish(QDialog::Rejected);
        return;
      }
      if (answer != mb::Yes) return;
    }
    contract_.acceptSave(path);
    rememberVisited(folder_);
    finish(QDialog::Accepted);
    return;
  }
  if (saveMode_ == fdsave::Append) {
    const QString name = txtFileName->text().trimmed();
    if (name.isEmpty()) {
      msgBox(joinLines({QStringLiteral("You must choose a file to append data to."), QString(),
                        QStringLiteral("Check input line on bottom of screen.")}),
             mb::OkOnly | mb::Exclamation);
      return;
    }
    if (!checkSaveName(name)) return;
    contract_.acceptAppend(joinFolderName(folder_, name));
    rememberVisited(folder_);
    finish(QDialog::Accepted);
    return;
  }
  if (mode_ == fdmode::SetFolder) {
    contract_.acceptFolder(folder_);
    finish(QDialog::Accepted);
    return;
  }
  TakeSelectedFiles();
}

void frmMyGetFile::TakeSelectedFiles() {
  if (listing_) return;
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
  const QStringList names = selectedNames();
  if (listModel->rowCount() == 0 || names.isEmpty()) {
    // Nothing chosen is not an acceptance.
    contract_.cancel();
    finish(QDialog::Rejected);
    return;
  }
  if (!contract_.takeFiles(folder_, names, mode_, txtSearchSpec->currentText())) return;
  rememberVisited(folder_);
  setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  setSetting("CustomPatternText", txtSearchSpec->currentText());
  finish(Host::current().DialogResult == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void frmMyGetFile::Cancel() {
  if (listing_) return;
  ListView1->clearSelection();
  contract_.cancel();
  finish(QDialog::Rejected);
}

void frmMyGetFile::finish(int result) { done(result); }

void frmMyGetFile::reject() {
  if (listing_) {
    // Esc while listing is the Stop key.
    stopRequested_ = true;
    return;
  }
  // Every way out that is not an accept leaves no result.
  if (Host::current().DialogResult != 1 || result() != QDialog::Accepted) contract_.cancel();
  QDialog::reject();
}

void frmMyGetFile::closeEvent(QCloseEvent *event) {
  if (listing_) {
    stopRequested_ = true;
    closePending_ = true;
    event->ignore();
    return;
  }
  contract_.cancel();
  writeSettings();
  QDialog::closeEvent(event);
}

void frmMyGetFile::done(int result) {
  writeSettings();
  QDialog::done(result);
}

void frmMyGetFile::writeSettings() {
  if (settingsWritten_) return;
  settingsWritten_ = true;
  setSetting("FileDialogLastFolder", txtFullPath->text());
  saveWindowPlacement(this, QStringLiteral("FileDialog"));
  for (int c = 0; c < 4; ++c) setSetting(kWidthRoles[c], pixelsToTwips(ListView1->columnWidth(c)));
  setSetting("FileDialogLastPattern", txtSearchSpec->currentText());
  if (dirTree->isVisible()) setSetting("FileDialogSplitterLeft", qMax(splitter->sizes().value(0), kMinSplitter));
}

}  // namespace vh
