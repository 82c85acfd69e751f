#include "list_processor/roster_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <new>

#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "list_processor/help_window.h"
#include "list_processor/list_io.h"
#include "list_processor/list_operations.h"
#include "list_processor/parameters_dialog.h"
#include "list_processor/roster_layout.h"
#include "list_processor/roster_list.h"
#include "list_processor/roster_messages.h"

namespace vh::roster {

namespace {

QRect twipsGeometry(int left, int top, int width, int height) {
  return twipsToPixels(QRect(left, top, width, height));
}

TwipsRect twipsOf(const QWidget *w) {
  const QRect t = pixelsToTwips(w->geometry());
  return {t.x(), t.y(), t.width(), t.height()};
}

void setTwipsGeometry(QWidget *w, const TwipsRect &r) { w->setGeometry(twipsGeometry(r.left, r.top, r.width, r.height)); }

QFont stripFont() {
  QFont f(QStringLiteral("Segoe UI"));
  f.setPointSizeF(8.25);
  return f;
}

QFont fieldFont(double size) {
  QFont f(QStringLiteral("Calibri"));
  f.setPointSizeF(size);
  return f;
}

// A white path or caption field.
QLabel *makeField(QWidget *parent, const char *name, double fontSize) {
  auto *label = objectNamed(new QLabel(parent), name);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::white);
  label->setPalette(p);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setFont(fieldFont(fontSize));
  label->setTextFormat(Qt::PlainText);
  return label;
}

const char *const kListHeaders[] = {"Input 1", "Input 2", "Output"};
const char *const kActionCaptions[] = {"Unique list (types) from input 1", "Differences between inputs 1 & 2",
                                       "Merge inputs 1 & 2 to output list"};

}  // namespace

bool startAsOnlyCopy() {
  SingleInstanceOptions options;
  options.activatesRunningCopy = false;
  if (shouldStart(startSingleInstance(programTitle(), {}, options))) return true;
  showAlreadyRunning();
  return false;
}

frmRoster::frmRoster(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmRoster"));
  setWindowTitle(QStringLiteral("List Processor"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(twipsToPixels(kMinimumWidth), twipsToPixels(kMinimumHeight));
  resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
  buildCommandStrip();
  buildLists();
  buildActionFrame();
  buildProgressFrame();
  listCommands_ = {cmdProceed, cmdAction,  cmdSaveOutput, cmdMkExcelTable, cmdFromCLipboard, cmdColours,
                   GetFile_1,  GetFile_2,  GetFile_3,     Empty_Output,    frameAction};
  ArrangeLists();
}

frmRoster::~frmRoster() = default;

void frmRoster::buildCommandStrip() {
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  // The strip ends where the lists frame begins; its designed height would
  // reach a pixel into that frame.
  Frame1->setGeometry(twipsGeometry(kCommandStripLeft, 0, kCommandStripWidth, std::min(kCommandStripHeight, kListsFrameTop)));
  Frame1->setFont(stripFont());

  const struct {
    QLabel **caption;
    const char *captionName, *text;
    QLabel **field;
    const char *fieldName;
    int top;
  } paths[] = {{&Label4, "Label4", "Input 1", &lblInput1, "lblInput1", 180},
               {&Label7, "Label7", "Input 2", &lblInput2, "lblInput2", 570},
               {&Label8, "Label8", "Output", &lblOutput, "lblOutput", 960}};
  for (const auto &p : paths) {
    *p.caption = objectNamed(new QLabel(QString::fromLatin1(p.text), Frame1), p.captionName);
    (*p.caption)->setGeometry(twipsGeometry(120, p.top + 40, 780, 330));
    *p.field = makeField(Frame1, p.fieldName, 11.25);
    (*p.field)->setGeometry(twipsGeometry(900, p.top, 4140, 360));
  }
  Label2 = objectNamed(new QLabel(QStringLiteral("Currently selected action"), Frame1), "Label2");
  Label2->setGeometry(twipsGeometry(120, 1380, 3000, 300));
  lblWhatAction = makeField(Frame1, "lblWhatAction", 9.75);
  lblWhatAction->setGeometry(twipsGeometry(120, 1680, 4920, 360));

  // The strip's buttons are flat, on a colour of their own.
  Frame1->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }"
                                       "QPushButton:hover { border-color: %3; }"
                                       "QPushButton:focus { border-color: %3; }"
                                       "QPushButton:pressed { background-color: %4; }"
                                       "QPushButton:disabled { color: %5; }")
                            .arg(QLatin1String(kStripButtonColour), QLatin1String("#8ea2b8"),
                                 QLatin1String("#2f5f8f"), QLatin1String("#b7cadf"), QLatin1String("#8a8a8a")));
  // The second column's captions are the longer ones: its buttons take the
  // room up to the picture buttons.
  auto button = [this](const char *name, const char *caption, const char *tip, int left, int top) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), Frame1), name);
    b->setGeometry(twipsGeometry(left, top, left >= 7080 ? 1980 : 1800, 375));
    b->setFlat(true);
    if (*tip) b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  cmdProceed = button("cmdProceed", "&Proceed", "", 5220, 180);
  cmdAction = button("cmdAction", "&What action", "", 5220, 600);
  cmdListSizes = button("cmdListSizes", "Align &lists", "", 5220, 1020);
  cmdColours = button("cmdColours", "Fonts/&colours", "Determine display values for lists", 5220, 1440);
  cmdSaveOutput = button("cmdSaveOutput", "Sa&ve output to list", "Save output list to disk file", 7080, 180);
  cmdMkExcelTable =
      button("cmdMkExcelTable", "Sa&ve to Excel table", "Save output list to Microsoft Excel table", 7080, 600);
  cmdFromCLipboard = button("cmdFromCLipboard", "&From clipboard",
                            "Populate list 1 or 2 with data in Windows clipboard", 7080, 1020);
  cmdExit = button("cmdExit", "E&xit", "", 7080, 1440);

  auto picture = [this](const char *name, QStyle::StandardPixmap icon, const char *tip, int top) {
    auto *b = objectNamed(new QToolButton(Frame1), name);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    b->setGeometry(twipsGeometry(9120, top, 480, 375));
    if (*tip) b->setToolTip(QString::fromLatin1(tip));
    return b;
  };
  imgQuickHelp = picture("imgQuickHelp", QStyle::SP_DialogHelpButton, "Show help text", 180);
  cmdCentreScreen = picture("cmdCentreScreen", QStyle::SP_DesktopIcon, "Centre window on screen", 600);
  InfoAboutLists = picture("InfoAboutLists", QStyle::SP_MessageBoxInformation, "", 1020);

  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdAction, &QPushButton::clicked, this, [this] { cmdAction_Click(); });
  connect(cmdListSizes, &QPushButton::clicked, this, [this] { cmdListSizes_Click(); });
  connect(cmdColours, &QPushButton::clicked, this, [this] { cmdColours_Click(); });
  connect(cmdSaveOutput, &QPushButton::clicked, this, [this] { cmdSaveOutput_Click(); });
  connect(cmdMkExcelTable, &QPushButton::clicked, this, [this] { cmdMkExcelTable_Click(); });
  connect(cmdFromCLipboard, &QPushButton::clicked, this, [this] { cmdFromCLipboard_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  connect(imgQuickHelp, &QToolButton::clicked, this, [this] { imgQuickHelp_Click(); });
  connect(cmdCentreScreen, &QToolButton::clicked, this, [this] { cmdCentreScreen_Click(); });
  connect(InfoAboutLists, &QToolButton::clicked, this, [this] { InfoAboutLists_Click(); });
}

void frmRoster::buildLists() {
  frameMain = objectNamed(new QWidget(this), "frameMain");
  const char *const listNames[] = {"lstInput1", "lstInput2", "lstOutput"};
  RosterListView *views[3];
  for (int i = 0; i < 3; ++i) {
    views[i] = objectNamed(new RosterListView(QString::fromLatin1(kListHeaders[i]), frameMain), listNames[i]);
    views[i]->setFont(fieldFont(11.25));
    connect(views[i], &RosterListView::selectAllKey, this, [this, i] { MarkAll_Click(i); });
    connect(views[i]->header(), &QHeaderView::sectionClicked, this, [this, i](int) { ColumnClick(i); });
  }
  lstInput1 = views[0];
  lstInput2 = views[1];
  lstOutput = views[2];

  auto tool = [this](const char *name, QStyle::StandardPixmap icon, const char *tip) {
    auto *b = objectNamed(new QToolButton(frameMain), name);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    b->setToolTip(QString::fromLatin1(tip));
    b->resize(twipsToPixels(kToolButtonWidth), twipsToPixels(kToolButtonHeight));
    return b;
  };
  const char *const getFileTips[] = {"Get file for first list", "Get file for second list", "Get file for output list"};
  QToolButton **markAll[] = {&MarkAll_1, &MarkAll_2, &MarkAll_3};
  QToolButton **toClip[] = {&ToClip_1, &ToClip_2, &ToClip_3};
  QToolButton **getFile[] = {&GetFile_1, &GetFile_2, &GetFile_3};
  for (int i = 0; i < 3; ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    *markAll[i] = tool(QByteArray("MarkAll_" + n).constData(), QStyle::SP_DialogApplyButton, "Select all items in list");
    *toClip[i] = tool(QByteArray("ToClip_" + n).constData(), QStyle::SP_FileDialogDetailedView, "Copy selected rows to clipboard");
    *getFile[i] = tool(QByteArray("GetFile_" + n).constData(), QStyle::SP_DirOpenIcon, getFileTips[i]);
    connect(*markAll[i], &QToolButton::clicked, this, [this, i] { MarkAll_Click(i); });
    connect(*toClip[i], &QToolButton::clicked, this, [this, i] { ToClip_Click(i); });
    connect(*getFile[i], &QToolButton::clicked, this, [this, i] { GetFile_Click(i); });
  }
  Empty_Output = tool("Empty_Output", QStyle::SP_TrashIcon, "Empty output list");
  connect(Empty_Output, &QToolButton::clicked, this, [this] { Empty_Output_Click(); });
}

void frmRoster::buildActionFrame() {
  frameAction = objectNamed(new QWidget(this), "frameAction");
  // Shown centred over the lists until "Hide".
  markAsOverlay(frameAction);
  frameAction->resize(twipsToPixels(kActionFrameWidth), twipsToPixels(kActionFrameHeight));
  frameAction->setAutoFillBackground(true);
  frame_Action = objectNamed(new QGroupBox(QStringLiteral("Pending action"), frameAction), "frame_Action");
  frame_Action->setGeometry(twipsGeometry(60, 0, kActionFrameWidth - 120, kActionFrameHeight - 60));
  auto *group = new QButtonGroup(frameAction);
  auto option = [this, group](const char *name, const char *caption, int top) {
    auto *b = objectNamed(new QRadioButton(QString::fromLatin1(caption), frame_Action), name);
    b->setGeometry(twipsGeometry(240, top, 3840, 330));
    group->addButton(b);
    return b;
  };
  optUniqueList = option("optUniqueList", "Make unique list from input 1", 360);
  optListDIfference = option("optListDIfference", "Difference between two lists", 720);
  optMergeLists = option("optMergeLists", "Merge input lists to output", 1080);
  auto *rule = new QFrame(frame_Action);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(twipsGeometry(240, 1530, 3720, 30));
  auto check = [this](const char *name, const char *caption, int top) {
    auto *c = objectNamed(new QCheckBox(QString::fromLatin1(caption), frame_Action), name);
    c->setGeometry(twipsGeometry(240, top, 3840, 330));
    return c;
  };
  chkNumberList = check("chkNumberList", "Add numbering to output list", 1740);
  chkAddOutputSource = check("chkAddOutputSource", "Give input source in output", 2100);
  chkOutputToLowercase = check("chkOutputToLowercase", "Convert output to lowercase", 2460);
  cmdHide = objectNamed(new QPushButton(QStringLiteral("&Hide"), frame_Action), "cmdHide");
  cmdHide->setGeometry(twipsGeometry(1440, 3180, 1320, 420));
  connect(cmdHide, &QPushButton::clicked, this, [this] { cmdHide_Click(); });
  connect(chkNumberList, &QCheckBox::toggled, this,
          [this](bool on) { settings.set(line::NumberOutput, on ? 1 : 0); });
  connect(chkOutputToLowercase, &QCheckBox::toggled, this,
          [this](bool on) { settings.set(line::OutputToLowercase, on ? 1 : 0); });
  frameAction->hide();
}

void frmRoster::buildProgressFrame() {
  frameProgress = objectNamed(new QWidget(this), "frameProgress");
  markAsOverlay(frameProgress);
  frameProgress->resize(twipsToPixels(kProgressFrameWidth), twipsToPixels(kProgressFrameHeight));
  frameProgress->setAutoFillBackground(true);
  frame_Progress = objectNamed(new QGroupBox(QStringLiteral("Progress of operation"), frameProgress), "frame_Progress");
  frame_Progress->setGeometry(twipsGeometry(60, 0, kProgressFrameWidth - 120, kProgressFrameHeight - 60));
  auto caption = [this](const char *text, int top) {
    auto *l = new QLabel(QString::fromLatin1(text), frame_Progress);
    l->setGeometry(twipsGeometry(360, top, 3960, 330));
  };
  caption("Total number of items in list", 360);
  lblTotal = makeField(frame_Progress, "lblTotal", 11.25);
  lblTotal->setGeometry(twipsGeometry(360, 720, 3960, 400));
  caption("Processing items for ouput", 1260);
  lblProgress = makeField(frame_Progress, "lblProgress", 11.25);
  lblProgress->setGeometry(twipsGeometry(360, 1620, 3960, 400));
  caption("Esc stops the run.", 2220);
  frameProgress->hide();
}

RosterListView *frmRoster::list(int index) const {
  return index == 0 ? lstInput1 : index == 1 ? lstInput2 : lstOutput;
}

QLabel *frmRoster::pathLabel(int index) const {
  return index == 0 ? lblInput1 : index == 1 ? lblInput2 : lblOutput;
}

// --- Start-up, layout and exit ----------------------------------------------

void frmRoster::startUp() {
  HelpPath = QDir(programFolder()).filePath(QStringLiteral("VH_Roster_Help.txt"));
  SettingsPath = RosterSettings::defaultPath();
  if (!settings.read(SettingsPath)) ShowCannotLocate(SettingsPath);
  ApplyListDisplay();
  switch (settings.number(line::SelectedAction)) {
    case 0: optUniqueList->setChecked(true); break;
    case 1: optListDIfference->setChecked(true); break;
    case 2: optMergeLists->setChecked(true); break;
    default: break;
  }
  chkNumberList->setChecked(settings.number(line::NumberOutput) == 1);
  chkAddOutputSource->setChecked(settings.number(line::GiveInputSource) == 1);
  chkOutputToLowercase->setChecked(settings.number(line::OutputToLowercase) == 1);
  placeAtStart();
  ArrangeLists();  // also when the saved place left the size as it was
  ShowCurrentAction();
  MakeListHeaders();
}

void frmRoster::placeAtStart() {
  const TwipsRect saved{int(settings.number(line::WindowLeft)), int(settings.number(line::WindowTop)),
                        int(settings.number(line::WindowWidth)), int(settings.number(line::WindowHeight))};
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  TwipsRect place;
  if (saved.width == 0 && saved.height == 0) {
    // Never saved: a usable size rather than the smallest one.
    place = firstStartPlace(*area);
  } else {
    place = saved;
    place.width = std::max(place.width, kMinimumWidth);
    place.height = std::max(place.height, kMinimumHeight);
    place = checkStartPlace(FitFormIntoWorkArea(place, *area, true), *area);
  }
  applyPlacement(this, place);
}

void frmRoster::ArrangeLists() {
  const int stacked = int(settings.number(line::ListsStacked));
  const ListsLayout l = arrangeLists(pixelsToTwips(width()), pixelsToTwips(height()), stacked,
                                     {twipsOf(lstInput1), twipsOf(lstInput2), twipsOf(lstOutput)});
  frameMain->setGeometry(twipsGeometry(kListsFrameLeft, kListsFrameTop, l.frameWidth, l.frameHeight));
  for (int i = 0; i < 3; ++i) {
    setTwipsGeometry(list(i), l.lists[i]);
    list(i)->header()->resizeSection(0, twipsToPixels(l.headerWidths[i]));
  }
  QToolButton *markAll[] = {MarkAll_1, MarkAll_2, MarkAll_3};
  QToolButton *toClip[] = {ToClip_1, ToClip_2, ToClip_3};
  QToolButton *getFile[] = {GetFile_1, GetFile_2, GetFile_3};
  const int top = twipsToPixels(kToolButtonTop);
  for (int i = 0; i < 3; ++i) {
    markAll[i]->move(twipsToPixels(l.markAllLefts[i]), top);
    toClip[i]->move(twipsToPixels(l.toClipLefts[i]), top);
    getFile[i]->move(twipsToPixels(l.getFileLefts[i]), top);
  }
  Empty_Output->move(twipsToPixels(l.emptyOutputLeft), top);
}

void frmRoster::MakeListHeaders() {
  for (int i = 0; i < 3; ++i)
    list(i)->header()->resizeSection(0, twipsToPixels(headerWidthFor(twipsOf(list(i)).width, 0)));
}

void frmRoster::ShowCurrentAction() {
  const QRadioButton *options[] = {optUniqueList, optListDIfference, optMergeLists};
  for (int i = 0; i < 3; ++i) {
    if (options[i]->isChecked()) {
      lblWhatAction->setText(QString::fromLatin1(kActionCaptions[i]));
      return;
    }
  }
}

void frmRoster::ApplyListDisplay() {
  for (int i = 0; i < 3; ++i) applyListDisplay(list(i), settings.display(ListId(i)));
}

void frmRoster::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ArrangeLists();
}

int frmRoster::selectedAction() const {
  if (optUniqueList->isChecked()) return 0;
  if (optListDIfference->isChecked()) return 1;
  if (optMergeLists->isChecked()) return 2;
  return -1;
}

void frmRoster::SaveParameterFile() {
  const int action = selectedAction();
  if (action >= 0) settings.set(line::SelectedAction, action);
  settings.set(line::NumberOutput, chkNumberList->isChecked() ? 1 : 0);
  settings.set(line::GiveInputSource, chkAddOutputSource->isChecked() ? 1 : 0);
  const TwipsRect place = placementOf(this);
  settings.set(line::WindowLeft, place.left);
  settings.set(line::WindowTop, place.top);
  settings.set(line::WindowWidth, place.width);
  settings.set(line::WindowHeight, place.height);
  QString error;
  if (!settings.write(SettingsPath, &error)) ReportFileSaveError(SettingsPath, error);
}

void frmRoster::closeEvent(QCloseEvent *event) {
  if (running_) {
    // The run ends first; the question follows it.
    stopRequested_ = true;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  if (isMinimized()) showMaximized();
  if (msgBox(exitQuestion(), mb::YesNo | mb::Question, QString(), this) != mb::Yes) {
    event->ignore();
    return;
  }
  SaveParameterFile();
  event->accept();
  QCoreApplication::quit();
}

// --- Window commands -----------------------------------------------------------

void frmRoster::cmdAction_Click() {
  frameAction->move(centredStart(width(), frameAction->width()), centredStart(height(), frameAction->height()));
  frameAction->raise();
  frameAction->show();
}

void frmRoster::cmdHide_Click() {
  frameAction->hide();
  ShowCurrentAction();
}

void frmRoster::cmdListSizes_Click() {
  settings.set(line::ListsStacked, settings.number(line::ListsStacked) == 0 ? 1 : 0);
  ArrangeLists();
}

void frmRoster::cmdColours_Click() {
  frmParameters::showModal(settings, this);
  ApplyListDisplay();
}

void frmRoster::cmdCentreScreen_Click() {
  if (const std::optional<TwipsRect> area = workAreaOf(this))
    applyPlacement(this, centredInWorkArea(placementOf(this), *area));
}

void frmRoster::imgQuickHelp_Click() { frmShowHelp::showModal(HelpPath, this); }

void frmRoster::InfoAboutLists_Click() {
  msgBox(countsText(lstInput1->listModel()->count(), lstInput2->listModel()->count(),
                    lstOutput->listModel()->count()),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmRoster::Empty_Output_Click() {
  if (msgBox(emptyOutputQuestion(lstOutput->listModel()->count()), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) == mb::Yes)
    lstOutput->listModel()->clear();
}

void frmRoster::MarkAll_Click(int index) { list(index)->selectAllRows(); }

void frmRoster::ColumnClick(int index) {
  if (running_) return;  // a run reads the lists as they stood at its start
  list(index)->listModel()->sortByHeaderClick();
}

// --- The run ---------------------------------------------------------------

void frmRoster::setListCommandsEnabled(bool on) {
  for (QWidget *w : std::as_const(listCommands_)) w->setEnabled(on);
}

bool frmRoster::reportProgress(qsizetype position) {
  QCoreApplication::processEvents();
  lblProgress->setText(formatNumber(double(position), QStringLiteral("###,###,###")));
  return !stopRequested_;
}

bool frmRoster::eventFilter(QObject *watched, QEvent *event) {
  if (running_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    stopRequested_ = true;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmRoster::cmdProceed_Click() {
  if (running_) return;
  OperationOptions options;
  options.numberOutput = chkNumberList->isChecked();
  options.giveInputSource = chkAddOutputSource->isChecked();
  settings.set(line::NumberOutput, options.numberOutput ? 1 : 0);
  settings.set(line::GiveInputSource, options.giveInputSource ? 1 : 0);
  options.outputToLowercase = settings.number(line::OutputToLowercase) == 1;
  options.caseSensitive = settings.number(line::CaseSensitive) == 1;
  options.action = ListAction(selectedAction());

  running_ = true;
  stopRequested_ = false;
  setListCommandsEnabled(false);
  qApp->installEventFilter(this);
  QCoreApplication::processEvents();
  lstOutput->hide();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  frameProgress->move(centredStart(frameMain->width(), frameProgress->width()),
                      centredStart(frameMain->height(), frameProgress->height()));
  QCoreApplication::processEvents();
  frameProgress->raise();
  frameProgress->show();

  RosterListModel *output = lstOutput->listModel();
  const bool sortOutput = !options.numberOutput;
  // The run works on the lists as they stand now.
  const ItemList input1 = lstInput1->listModel()->items();
  const ItemList input2 = lstInput2->listModel()->items();
  lblTotal->setText(formatNumber(double(input1.size()), QStringLiteral("###,###,###")));
  bool outOfMemory = false;
  if (options.action == ListAction::None) {
    output->setSortingOn(sortOutput);
  } else {
    // Lists that take most of the memory leave too little for the output:
    // the run ends and every list stays as it was.
    try {
      OperationResult result = runListOperation(input1, input2, options, progressInterval(input1.size()),
                                                [this](qsizetype position) { return reportProgress(position); });
      // Sorting goes on only with the new rows: a stopped run leaves the
      // output's rows in their order, as a file loaded them, and its sort mode.
      // A long output takes a while to sort; Esc stops that too.
      if (!result.stopped)
        output->setItems(std::move(result.output), sortOutput, [this] {
          QCoreApplication::processEvents();
          return !stopRequested_;
        });
    } catch (const std::bad_alloc &) {
      outOfMemory = true;
    }
  }

  QCoreApplication::processEvents();
  lstOutput->show();
  frameProgress->hide();
  QGuiApplication::restoreOverrideCursor();
  qApp->removeEventFilter(this);
  setListCommandsEnabled(true);
  running_ = false;
  if (outOfMemory) msgBox(notEnoughMemoryText(MemoryFor::Run), mb::OkOnly | mb::Exclamation, QString(), this);
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

// --- Lists in and out --------------------------------------------------------

void frmRoster::GetFile_Click(int index) {
  const char *const titles[] = {"Get input file 1", "Get input file 2", "Get output file"};
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QString::fromLatin1(titles[index]);
  request.filters = dialogFilters(QString::fromLatin1(kListFileFilter));
  // The dialog proposes the file of its last use, opened or saved.
  request.fileName = lastDialogFile_;
  request.centredOnScreen = true;
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  lastDialogFile_ = *chosen;

  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ListItems contents = loadListFile(*chosen);
  QGuiApplication::restoreOverrideCursor();
  // A file that cannot be read changes neither the list nor its label.
  if (contents.status == ListFileStatus::Missing) {
    ShowCannotLocate(*chosen);
    return;
  }
  // A binary file read as lines would fill the list with garbage that a
  // save would then write out as a list.
  if (contents.controlCode >= 0) {
    msgBox(notAListText(*chosen, contents.controlCode), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (contents.status == ListFileStatus::ReadError) {
    showCannotReadList(*chosen, contents.error);
    return;
  }
  QLabel *label = pathLabel(index);
  label->setText(*chosen);
  label->setToolTip(folderTip(*chosen));
  RosterListModel *model = list(index)->listModel();
  model->setSortingOn(false);
  model->setItems(std::move(contents.lines));
  list(index)->header()->resizeSection(
      0, twipsToPixels(headerWidthFor(twipsOf(list(index)).width, int(settings.number(line::ListsStacked)))));
}

void frmRoster::cmdFromCLipboard_Click() {
  const int answer = msgBox(clipboardQuestion(), mb::YesNoCancel | mb::Question, QString(), this);
  if (answer != mb::Yes && answer != mb::No) return;
  RosterListModel *model = list(answer == mb::Yes ? 0 : 1)->listModel();
  try {
    model->setItems(clipboardItems(QGuiApplication::clipboard()->text()));
  } catch (const std::bad_alloc &) {
    msgBox(notEnoughMemoryText(MemoryFor::ClipboardIn), mb::OkOnly | mb::Exclamation, QString(), this);
  }
}

void frmRoster::ToClip_Click(int index) {
  const RosterListView *view = list(index);
  QString text;
  try {
    text = rowsAsText(view->listModel()->items(), view->selectedRows());
  } catch (const std::bad_alloc &) {
    msgBox(notEnoughMemoryText(MemoryFor::ClipboardOut), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (text.isEmpty()) {
    msgBox(nothingSelectedText(index), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QGuiApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

std::optional<bool> frmRoster::askSelectedOnly(bool toDisk) {
  const int answer = msgBox(saveSelectedQuestion(toDisk, lstOutput->listModel()->count(), lstOutput->selectedCount()),
                            mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer != mb::Yes && answer != mb::No) return std::nullopt;
  return answer == mb::Yes;
}

std::optional<QString> frmRoster::chooseOutputFile(const QString &title, const char *filter, const QString &suffix) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = title;
  request.fileName = OutputFilePath;
  // No output name yet: the folder of the dialog's last use.
  if (OutputFilePath.isEmpty() && !lastDialogFile_.isEmpty())
    request.initialFolder = QFileInfo(lastDialogFile_).absolutePath();
  request.filters = dialogFilters(QString::fromLatin1(filter));
  request.defaultSuffix = suffix;
  request.centredOnScreen = true;
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  lastDialogFile_ = *chosen;
  return chosen;
}

ItemList frmRoster::outputRows(bool selectedOnly) const {
  return rowsToSave(lstOutput->listModel()->items(), lstOutput->selectedRows(), selectedOnly);
}

void frmRoster::cmdSaveOutput_Click() {
  const std::optional<bool> selectedOnly = askSelectedOnly(true);
  if (!selectedOnly) return;
  const std::optional<QString> chosen =
      chooseOutputFile(QStringLiteral("Save output file"), kListFileFilter, QStringLiteral("lst"));
  if (!chosen) return;
  // The next save proposes this name again, whether or not this one works.
  OutputFilePath = *chosen;
  QString error;
  bool saved = false;
  try {
    saved = saveListFile(OutputFilePath, outputRows(*selectedOnly), &error);
  } catch (const std::bad_alloc &) {
    // The old file stays: the new one was never put in its place.
    error = notEnoughMemoryReason();
  }
  if (!saved) {
    // The label keeps naming the file the output list last came from or
    // went to: this one holds no output list.
    ReportFileSaveError(OutputFilePath, error);
    return;
  }
  lblOutput->setText(OutputFilePath);
  lblOutput->setToolTip(folderTip(OutputFilePath));
}

void frmRoster::cmdMkExcelTable_Click() {
  const std::optional<bool> selectedOnly = askSelectedOnly(false);
  if (!selectedOnly) return;
  const qsizetype rowCount = *selectedOnly ? lstOutput->selectedCount() : lstOutput->listModel()->count();
  if (rowCount > exportRowLimit()) {
    msgBox(tooManyRowsText(rowCount), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const std::optional<QString> chosen =
      chooseOutputFile(QStringLiteral("Save list as Excel table"), kExcelFilter, QStringLiteral("xlsx"));
  if (!chosen) return;
  if (!mayReplaceRenamed(*chosen, xlsxFileName(*chosen), this)) return;
  OutputFilePath = xlsxFileName(*chosen);
  lastDialogFile_ = OutputFilePath;

  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ExportResult result;
  try {
    result = exportRowsToXlsx(OutputFilePath, outputRows(*selectedOnly));
  } catch (const std::bad_alloc &) {
    result = {false, xlsxFileName(OutputFilePath), notEnoughMemoryReason()};
  }
  QGuiApplication::restoreOverrideCursor();
  if (!result.ok) {
    ReportFileSaveError(result.path, result.error);
    return;
  }
  lblOutput->setText(fileNamePart(OutputFilePath));
  lblOutput->setToolTip(folderTip(OutputFilePath));
  ShowExportedSpreadsheet(result.path);
}

}  // namespace vh::roster
