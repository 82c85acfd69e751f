#include "file_manager/main_window/date_filter_window.h"
#include "file_manager/main_window/recycle_bin_window.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {
const char *const kEnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr int kMinHeight = 7188, kMinWidth = 9400, kResizeHeight = 7800, kResizeWidth = 6996;
constexpr int kFirstYear = 2000, kLastYear = 2050;

QString joined(const QString &folder, const QString &name) {
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}
}  // namespace

int monthForFilter(const QString &monthName) {
  for (int i = 0; i < 12; ++i)
    if (monthName == QLatin1String(kEnglishMonths[i])) return i + 1;
  return 0;
}

int filterDay(int year, int month, int day) { return year * 10000 + month * 100 + day; }

QList<FileRow> rowsOfFilterDay(const QList<FileRow> &rows, int day, bool before) {
  return applyDateFilter(rows, day, before);
}

// --- frmDateFilter ---

frmDateFilter::frmDateFilter(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmDateFilter"));
  setWindowTitle(QStringLiteral("Date filter for flie list"));
  setAttribute(Qt::WA_DeleteOnClose);
  Host::current().DialogResult = 0;
  ShelverSettings &s = main_.settings;

  auto *menuBar = new QMenuBar(this);
  QMenu *menu = menuBar->addMenu(QStringLiteral("&Filter"));
  const auto item = [this, menu](const QString &caption, auto handler, const QKeySequence &key = {}) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  item(QStringLiteral("&Refresh list"), [this] { FillFileList(); });
  item(QStringLiteral("To&ggle filter"), [this] { ApplyFilterState(1); });
  item(QStringLiteral("&Select files"), [this] { SelectOnMainLevel(); });
  item(QStringLiteral("Info on selected &files"), [this] { InfoOnSelectedFiles(); });
  item(QStringLiteral("&Info on current file"), [this] { InfoOnCurrentFile(); });
  item(QStringLiteral("&View file (F5)"), [this] { ViewFile(); });
  menu->addSeparator();
  item(QStringLiteral("E&xit"), [this] { close(); });
  QFont menuFont = menuBar->font();
  if (!s.text(line::MenuFontName).trimmed().isEmpty()) menuFont.setFamily(s.text(line::MenuFontName).trimmed());
  if (s.number(line::MenuFontSize) > 0) menuFont.setPointSize(int(s.number(line::MenuFontSize)));
  menuFont.setBold(s.number(line::MenuFontBold) == 1);
  menuBar->setFont(menuFont);

  lstFiles = objectNamed(new QListWidget(this), "lstFiles");
  lstFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstFiles->installEventFilter(this);

  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *g = new QGridLayout(Frame2);
  int r = 0;
  g->addWidget(new QLabel(QStringLiteral("Display files after this date"), Frame2), r++, 0, 1, 3);
  lstDays = objectNamed(new QComboBox(Frame2), "lstDays");
  lstMonths = objectNamed(new QComboBox(Frame2), "lstMonths");
  lstYears = objectNamed(new QComboBox(Frame2), "lstYears");
  for (int d = 1; d <= 31; ++d) lstDays->addItem(QString::number(d));
  for (const char *m : kEnglishMonths) lstMonths->addItem(QLatin1String(m));
  for (int y = kFirstYear; y <= kLastYear; ++y) lstYears->addItem(QString::number(y));
  g->addWidget(lstDays, r, 0);
  g->addWidget(lstMonths, r, 1);
  g->addWidget(lstYears, r++, 2);
  g->addWidget(new QLabel(QStringLiteral("Current file template"), Frame2), r++, 0, 1, 3);
  txtSearchSpec = objectNamed(new QComboBox(Frame2), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  g->addWidget(txtSearchSpec, r++, 0, 1, 3);
  chkDateDirection = objectNamed(new QCheckBox(QStringLiteral("Filter shows files BEFORE date"), Frame2), "chkDateDirection");
  chkRemoveSelectionFirst =
      objectNamed(new QCheckBox(QStringLiteral("Remove selection before filter"), Frame2), "chkRemoveSelectionFirst");
  chkUseCheckBoxesForSelection = objectNamed(new QCheckBox(QStringLiteral("Use check boxes on main level"), Frame2),
                                             "chkUseCheckBoxesForSelection");
  for (QCheckBox *c : {chkDateDirection, chkRemoveSelectionFirst, chkUseCheckBoxesForSelection}) g->addWidget(c, r++, 0, 1, 3);
  auto *state = new QHBoxLayout;
  imgYes = objectNamed(new QLabel(QStringLiteral("\u2714"), Frame2), "imgYes");
  imgNo = objectNamed(new QLabel(QStringLiteral("\u2716"), Frame2), "imgNo");
  lblYesNo = objectNamed(new QLabel(QStringLiteral("NO"), Frame2), "lblYesNo");
  state->addWidget(new QLabel(QStringLiteral("Date filter on:"), Frame2));
  state->addWidget(imgYes);
  state->addWidget(imgNo);
  state->addWidget(lblYesNo);
  state->addStretch(1);
  g->addLayout(state, r++, 0, 1, 3);
  const auto countRow = [&](const char *caption, QLabel *&label, const char *name) {
    g->addWidget(new QLabel(QLatin1String(caption), Frame2), r, 0, 1, 2);
    label = objectNamed(new QLabel(Frame2), name);
    g->addWidget(label, r++, 2);
  };
  countRow("Total number of files", lblFiletotal, "lblFiletotal");
  countRow("Number of matching files", lblMatchingFiles, "lblMatchingFiles");
  countRow("Number of selected files", lblSelectedFiles, "lblSelectedFiles");
  g->addWidget(new QLabel(QStringLiteral("Current file from list on right :"), Frame2), r++, 0, 1, 3);
  txtFileName = objectNamed(new QLineEdit(Frame2), "txtFileName");
  txtFileDetails = objectNamed(new QLineEdit(Frame2), "txtFileDetails");
  txtFileName->setReadOnly(true);
  txtFileDetails->setReadOnly(true);
  g->addWidget(txtFileName, r++, 0, 1, 3);
  g->addWidget(txtFileDetails, r++, 0, 1, 3);

  const auto button = [this](const char *caption, const char *name) {
    auto *b = objectNamed(new QPushButton(QLatin1String(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdApply = button("&Toggle date filter", "cmdApply");
  cmdOk = button("Select files on main level", "cmdOk");
  cmdRefresh = button("Refresh list on right", "cmdRefresh");
  cmdSelectAll = button("Select all", "cmdSelectAll");
  cmdDeselectAll = button("Deselect all", "cmdDeselectAll");
  cmdInfoAll = button("Info on selected files", "cmdInfoAll");
  cmdInfoOne = button("Info on current file", "cmdInfoOne");
  cmdViewFile = button("View file", "cmdViewFile");
  cmdScanner = button("Scanner", "cmdScanner");
  cmdExplorer = button("Explorer", "cmdExplorer");
  cmdRecycle = button("Recycle bin", "cmdRecycle");
  cmdCancel = button("&Close", "cmdCancel");
  auto *buttons = new QGridLayout;
  int b = 0;
  for (QPushButton *p : {cmdApply, cmdOk, cmdRefresh, cmdSelectAll, cmdDeselectAll, cmdInfoAll, cmdInfoOne, cmdViewFile,
                         cmdScanner, cmdExplorer, cmdRecycle, cmdCancel}) {
    buttons->addWidget(p, b / 2, b % 2);
    ++b;
  }

  auto *left = new QVBoxLayout;
  left->addWidget(Frame2);
  left->addLayout(buttons);
  left->addStretch(1);
  auto *top = new QHBoxLayout(this);
  top->setMenuBar(menuBar);
  top->addLayout(left);
  top->addWidget(lstFiles, 1);

  connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyFilterState(1); });
  connect(cmdOk, &QPushButton::clicked, this, &frmDateFilter::SelectOnMainLevel);
  connect(cmdRefresh, &QPushButton::clicked, this, &frmDateFilter::FillFileList);
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { lstFiles->selectAll(); ShowCurrentFile(); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] { lstFiles->clearSelection(); ShowCurrentFile(); });
  connect(cmdInfoAll, &QPushButton::clicked, this, &frmDateFilter::InfoOnSelectedFiles);
  connect(cmdInfoOne, &QPushButton::clicked, this, &frmDateFilter::InfoOnCurrentFile);
  connect(cmdViewFile, &QPushButton::clicked, this, &frmDateFilter::ViewFile);
  connect(cmdScanner, &QPushButton::clicked, this, [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(File1Path, this); });
  connect(cmdRecycle, &QPushButton::clicked, this, [this] { ShowRecycleBinWindow(main_.settings, this); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    close();
  });
  connect(lstFiles, &QListWidget::itemSelectionChanged, this, &frmDateFilter::ShowCurrentFile);
  connect(lstFiles, &QListWidget::itemDoubleClicked, this, &frmDateFilter::ViewFile);
  for (QComboBox *c : {lstDays, lstMonths, lstYears})
    connect(c, &QComboBox::activated, this, [this] {
      if (!loading_) FillFileList();
    });
  connect(txtSearchSpec, &QComboBox::editTextChanged, this, [this] {
    if (!loading_) FillFileList();
  });
  connect(txtSearchSpec, &QComboBox::activated, this, [this] { FillFileList(); });
  connect(chkDateDirection, &QCheckBox::toggled, this,
          [this](bool on) { main_.settings.set(line::DateFilterBefore, on ? 1 : 0); });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);

  // The place of the last use, kept on the screen and at the least size.
  const std::optional<TwipsRect> area = workAreaOf(&main_);
  int topT = int(s.number(line::DateFilterTop)), leftT = int(s.number(line::DateFilterLeft));
  const int heightT = std::max(int(s.number(line::DateFilterHeight)), kMinHeight);
  const int widthT = std::max(int(s.number(line::DateFilterWidth)), kMinWidth);
  if (area) {
    if (topT > area->height - 600) topT = 0;
    if (leftT > area->width - 600) leftT = 0;
    applyPlacement(this, FitFormIntoWorkArea({leftT, topT, widthT, heightT}, *area, false));
  } else {
    resize(twipsToPixels(widthT), twipsToPixels(heightT));
  }
  setMinimumSize(twipsToPixels(kResizeWidth), twipsToPixels(kResizeHeight));

  chkRemoveSelectionFirst->setChecked(s.number(line::DateFilterRemoveSelection) == 1);
  chkUseCheckBoxesForSelection->setChecked(s.number(line::DateFilterUseCheckBoxes) == 1);
  chkDateDirection->setChecked(s.number(line::DateFilterBefore) == 1);
  const auto pick = [](QComboBox *box, qint64 index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? int(index) : 0);
  };
  pick(lstDays, s.number(line::DateFilterDayIndex));
  pick(lstMonths, s.number(line::DateFilterMonthIndex));
  pick(lstYears, s.number(line::DateFilterYearIndex));
  for (int i = 0; i < main_.txtSearchSpec->count(); ++i) txtSearchSpec->addItem(main_.txtSearchSpec->itemText(i));
  const QString pattern = s.text(line::DateFilterPattern).trimmed();
  txtSearchSpec->setEditText(pattern.isEmpty() ? QStringLiteral("*.*") : pattern);
  lblFiletotal->setText(QLatin1Char(' ') + formatCount(main_.listModel->rowCount(), QStringLiteral("###,###")));
  FillFileList();
}

int frmDateFilter::GetMonthForFilter() const { return monthForFilter(lstMonths->currentText()); }

int frmDateFilter::dayOfBoxes() const {
  return filterDay(lstYears->currentText().toInt(), GetMonthForFilter(), lstDays->currentText().toInt());
}

void frmDateFilter::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (loading_) {
    ApplyFilterState(0);
    loading_ = 0;
  }
}

void frmDateFilter::FillFileList() {
  const int day = dayOfBoxes();
  if (main_.DateFilterOn == 1) {
    main_.DateFilterText = QString::number(day);
    main_.FilterDate = day;
  }
  // The main list's folder, whose items the window selects by name.
  File1Path = main_.dirList;
  ListingRequest request;
  request.folder = File1Path;
  request.pattern = txtSearchSpec->currentText().trimmed().isEmpty() ? QStringLiteral("*.*") : txtSearchSpec->currentText();
  request.includeHidden = main_.settings.flag(line::ShowHidden);
  request.excludeReadOnly = !main_.settings.flag(line::ShowReadOnly);
  File1 = rowsOfFilterDay(listFolder(request).rows, day, chkDateDirection->isChecked());
  lstFiles->hide();
  lstFiles->clear();
  for (const FileRow &row : File1) lstFiles->addItem(row.name);
  if (lstFiles->count() > 0) lstFiles->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  lstFiles->show();
  ShowCurrentFile();
}

void frmDateFilter::ShowCurrentFile() {
  const int row = lstFiles->currentRow();
  if (row >= 0 && row < File1.size()) {
    const FileRow &f = File1.at(row);
    txtFileName->setText(f.name);
    const QString format = modifiedFormat(main_.settings.number(line::DayFirst) == 1,
                                          main_.settings.number(line::TwentyFourHour) == 1);
    txtFileDetails->setText(formatCount(std::max<qint64>(f.size, 0), QStringLiteral("###,###,###")) +
                            QStringLiteral(" bytes; ") + formatDateTime(f.modified.toLocalTime(), format));
  } else {
    txtFileName->clear();
    txtFileDetails->clear();
  }
  lblMatchingFiles->setText(QLatin1Char(' ') + formatCount(lstFiles->count(), QStringLiteral("###,###")));
  lblSelectedFiles->setText(QLatin1Char(' ') + formatCount(lstFiles->selectedItems().size(), QStringLiteral("###,###")));
}

void frmDateFilter::ApplyFilterState(int toggle) {
  if (toggle == 1) main_.DateFilterOn = main_.DateFilterOn == 1 ? 0 : 1;
  const bool on = main_.DateFilterOn == 1;
  imgYes->setVisible(on);
  imgNo->setVisible(!on);
  lblYesNo->setText(on ? QStringLiteral("YES") : QStringLiteral("NO"));
  if (on) {
    const int day = dayOfBoxes();
    main_.DateFilterText = QString::number(day);
    main_.FilterDate = day;
    main_.txtSearchSpec->setEditText(txtSearchSpec->currentText());
  } else {
    main_.DateFilterText.clear();
    main_.FilterDate = 0;
    main_.txtSearchSpec->setEditText(QStringLiteral("*.*"));
  }
  main_.ListedFolder.clear();
  main_.ListFolderFiles();
  main_.ListedFolder.clear();
}

void frmDateFilter::SelectOnMainLevel() {
  if (main_.ScreenMode == 2 || !main_.dirListView->isVisible()) {
    main_.dirListView->setFocus();
    return;
  }
  ShelverSettings &s = main_.settings;
  s.set(line::DateFilterRemoveSelection, chkRemoveSelectionFirst->isChecked() ? 1 : 0);
  s.set(line::DateFilterUseCheckBoxes, chkUseCheckBoxesForSelection->isChecked() ? 1 : 0);
  QSet<QString> chosen;
  for (const QListWidgetItem *i : lstFiles->selectedItems()) chosen.insert(i->text());
  FileListModel *model = main_.listModel;
  if (chkUseCheckBoxesForSelection->isChecked()) {
    if (s.number(line::CheckBoxes) == 0) {
      s.set(line::CheckBoxes, 1);
      model->setCheckable(true);
    }
    if (chkRemoveSelectionFirst->isChecked())
      for (int i = 0; i < model->rowCount(); ++i) model->setChecked(i, false);
    for (int i = 0; i < model->rowCount(); ++i)
      if (chosen.contains(model->row(i).name)) model->setChecked(i, true);
  }
  QItemSelectionModel *selection = main_.dirListView->selectionModel();
  if (chkRemoveSelectionFirst->isChecked()) selection->clearSelection();
  for (int i = 0; i < model->rowCount(); ++i)
    if (chosen.contains(model->row(i).name))
      selection->select(model->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  main_.dirListView->setFocus();
}

void frmDateFilter::InfoOnSelectedFiles() {
  const QList<QListWidgetItem *> chosen = lstFiles->selectedItems();
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No files selected."), mb::OkOnly | mb::Exclamation);
    return;
  }
  double total = 0;
  for (const QListWidgetItem *i : chosen) total += std::max<qint64>(File1.value(lstFiles->row(i)).size, 0);
  msgBox(formatCount(chosen.size(), QStringLiteral("###,###")) + QStringLiteral(" selected files,  totalling  ") +
             formatCount(total, QStringLiteral("###,###,###")) + QStringLiteral("  bytes") + QLatin1Char('\t'),
         mb::OkOnly | mb::Information);
}

void frmDateFilter::InfoOnCurrentFile() {
  const int row = lstFiles->currentRow();
  if (row < 0 || row >= File1.size()) {
    msgBox(QStringLiteral("No files selected."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (refusedUnreachable(row)) return;
  ShowFileInformation(joined(File1Path, File1.at(row).name), this);
}

bool frmDateFilter::refusedUnreachable(int row) {
  // Its stand-in characters would name another file, or none, which the
  // dispatcher would then open (or start anew in an editor).
  if (File1.at(row).nameReachable()) return false;
  msgBox(unreachableNameText(File1.at(row).name), mb::OkOnly | mb::Exclamation);
  return true;
}

void frmDateFilter::ViewFile() {
  const int row = lstFiles->currentRow();
  if (row < 0 || row >= File1.size() || refusedUnreachable(row)) return;
  main_.ops.FileOpName = File1.at(row).name;
  main_.ops.FileOpFolder = File1Path;
  main_.SelectedIndex = row + 1;
  LoadFileByType(5, 0, 2);
}

bool frmDateFilter::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstFiles && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_F5 || key == Qt::Key_Insert) {
      ViewFile();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDateFilter::reject() {
  // The dialog's own close ends in a reject, which is then only the hiding.
  if (closing_) {
    QDialog::reject();
    return;
  }
  Host::current().DialogResult = 0;
  close();
}

void frmDateFilter::closeEvent(QCloseEvent *event) {
  if (main_.DateFilterOn == 1) {
    const int answer = msgBox(QStringLiteral("Use current filter on main level?"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    if (answer == mb::No) {
      main_.DateFilterOn = 1;
      ApplyFilterState(1);
    }
  }
  ShelverSettings &s = main_.settings;
  const TwipsRect place = placementOf(this);
  s.set(line::DateFilterTop, place.top);
  s.set(line::DateFilterLeft, place.left);
  s.set(line::DateFilterHeight, place.height);
  s.set(line::DateFilterWidth, place.width);
  if (main_.DateFilterOn == 1) {
    s.set(line::DateFilterDayIndex, lstDays->currentIndex());
    s.set(line::DateFilterMonthIndex, lstMonths->currentIndex());
    s.set(line::DateFilterYearIndex, lstYears->currentIndex());
    s.set(line::DateFilterRemoveSelection, chkRemoveSelectionFirst->isChecked() ? 1 : 0);
    s.set(line::DateFilterUseCheckBoxes, chkUseCheckBoxesForSelection->isChecked() ? 1 : 0);
    s.set(line::DateFilterPattern, txtSearchSpec->currentText());
  }
  closing_ = true;
  QDialog::closeEvent(event);
  closing_ = false;
}

// --- frmCalendar ---

frmCalendar::frmCalendar(const QDate &shown, ShelverSettings *settings, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmCalendar"));
  const QDate today = QDate::currentDate();
  cmbYear = objectNamed(new QComboBox(this), "cmbYear");
  for (int y = today.year() - 6; y <= today.year() + 6; ++y) cmbYear->addItem(QString::number(y));
  cmbMonth = objectNamed(new QComboBox(this), "cmbMonth");
  for (int m = 1; m <= 12; ++m) cmbMonth->addItem(QLocale::system().monthName(m, QLocale::LongFormat));
  stCalendar1 = objectNamed(new QCalendarWidget(this), "stCalendar1");
  stCalendar1->setNavigationBarVisible(false);
  stCalendar1->installEventFilter(this);
  for (QWidget *w : stCalendar1->findChildren<QWidget *>()) w->installEventFilter(this);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("Accept"), this), "cmdAccept");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");

  auto *v = new QVBoxLayout(this);
  auto *choice = new QHBoxLayout;
  choice->addWidget(cmbMonth, 1);
  choice->addWidget(cmbYear);
  v->addLayout(choice);
  v->addWidget(stCalendar1, 1);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdAccept);
  row->addWidget(cmdExit);
  v->addLayout(row);

  // The "Markings" menu stands only as the calendar's pop-up menu.
  mnuMarkings = new QMenu(QStringLiteral("Markings"), this);
  for (const bool on : {true, false}) {
    QMenu *sub = mnuMarkings->addMenu(on ? QStringLiteral("Mark") : QStringLiteral("Demark"));
    for (int type = 1; type <= 4; ++type)
      connect(sub->addAction(QStringLiteral("Type %1").arg(type)), &QAction::triggered, this,
              [this, type, on] { Mark(type, on); });
  }

  ApplyWindowStyle(this);
  setWindowTitle(QStringLiteral("Today: ") + formatDate(today, QStringLiteral("dddd, d mmmm yyyy")));
  const QDate start = shown.isValid() ? shown : today;
  stCalendar1->setCurrentPage(start.year(), start.month());
  stCalendar1->setSelectedDate(start);
  cmbMonth->setCurrentIndex(start.month() - 1);
  const int yearIndex = cmbYear->findText(QString::number(start.year()));
  if (yearIndex >= 0) cmbYear->setCurrentIndex(yearIndex);
  else cmbYear->setCurrentText(QString::number(start.year()));

  const auto chosenPage = [this] {
    const int year = cmbYear->currentText().toInt();
    const int month = cmbMonth->currentIndex() + 1;
    QDate day = stCalendar1->selectedDate();
    const int d = std::min(day.isValid() ? day.day() : 1, QDate(year, month, 1).daysInMonth());
    stCalendar1->setCurrentPage(year, month);
    stCalendar1->setSelectedDate(QDate(year, month, d));
    ShowCaption();
  };
  connect(cmbMonth, &QComboBox::activated, this, chosenPage);
  connect(cmbYear, &QComboBox::activated, this, chosenPage);
  connect(stCalendar1, &QCalendarWidget::selectionChanged, this, &frmCalendar::ShowCaption);
  connect(stCalendar1, &QCalendarWidget::activated, this, &frmCalendar::Accept);
  connect(cmdAccept, &QPushButton::clicked, this, &frmCalendar::Accept);
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    DialogResult = 0;
    Host::current().DialogResult = 0;
    reject();
  });
  setMinimumSize(twipsToPixels(3090), twipsToPixels(3090));
}

void frmCalendar::ShowCaption() {
  const QDate d = stCalendar1->selectedDate();
  setWindowTitle(QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()));
}

void frmCalendar::Mark(int type, bool on) {
  const QDate day = stCalendar1->selectedDate();
  if (!day.isValid()) return;
  static const QColor colours[] = {QColor(0xFF, 0xE0, 0x80), QColor(0xA0, 0xE0, 0xA0), QColor(0xA0, 0xC8, 0xFF),
                                   QColor(0xFF, 0xA8, 0xA8)};
  if (on) {
    markings_[day] = type;
    QTextCharFormat f;
    f.setBackground(colours[type - 1]);
    stCalendar1->setDateTextFormat(day, f);
  } else if (markings_.value(day) == type) {
    markings_.remove(day);
    stCalendar1->setDateTextFormat(day, QTextCharFormat());
  }
  stCalendar1->update();
  MarkingsChanged = true;
}

int frmCalendar::markingOf(const QDate &day) const { return markings_.value(day); }

void frmCalendar::Accept() {
  if (settings_) {
    settings_->set(line::CalendarYear, cmbYear->currentText().trimmed());
    settings_->set(line::CalendarMonthName, cmbMonth->currentText().trimmed());
    settings_->set(line::CalendarDay, QString::number(stCalendar1->selectedDate().day()));
  }
  DialogResult = 1;
  Host::current().DialogResult = 1;
  accept();
}

bool frmCalendar::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    mnuMarkings->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
  }
  if (event->type() == QEvent::ContextMenu) return true;
  return QDialog::eventFilter(watched, event);
}

std::optional<QDate> frmCalendar::choose(const QDate &shown, QWidget *parent, ShelverSettings *settings) {
  frmCalendar w(shown, settings, parent);
  w.setResult(QDialog::Rejected);
  Host::current().DialogResult = 0;
  runModal(w);
  if (w.result() != QDialog::Accepted) return std::nullopt;
  return w.stCalendar1->selectedDate();
}

}  // namespace vh::shelver
