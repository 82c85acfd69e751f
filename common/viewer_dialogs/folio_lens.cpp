#include "common/viewer_dialogs/folio_lens.h"

#include <QCheckBox>
#include <QListWidget>
#include <QGridLayout>
#include <QClipboard>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/get_password_window.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area_text.h"

namespace vh {

namespace {
constexpr int kPdfScrollStep = 30;

// A page that paints no background of its own comes out transparent; on
// paper, and in every reader, it is white.
QImage onWhitePaper(const QImage &page) {
  if (!page.hasAlphaChannel()) return page;
  QImage paper(page.size(), QImage::Format_RGB32);
  paper.fill(Qt::white);
  QPainter paint(&paper);
  paint.drawImage(0, 0, page);
  return paper;
}

FolioLensHost *installedHost = nullptr;

}  // namespace

void setFolioLensHost(FolioLensHost *host) { installedHost = host; }

FolioLensHost &folioLensHost() {
  Q_ASSERT(installedHost);
  return *installedHost;
}

QString derivedPdfNoteFile(const QString &pdfPath) {
  const qsizetype dot = pdfPath.lastIndexOf(u'.');
  const qsizetype slash = std::max(pdfPath.lastIndexOf(u'/'), pdfPath.lastIndexOf(u'\\'));
  return (dot > slash ? pdfPath.left(dot) : pdfPath) + QStringLiteral("_(PDF_Notes).rtf");
}

QString FolioLensHost::derivedNoteFile(const QString &pdfPath) const { return derivedPdfNoteFile(pdfPath); }

void FolioLensHost::optionNotAvailable() {
  msgBox(QStringLiteral("This option is not available in the Varnholt suite."), mb::OkOnly | mb::Information);
}

void FolioLensHost::reportFileError(const QString &path, const QString &reason) { ReportFileError(path, false, reason); }

void FolioLensHost::showFileInfo(const QString &path, const QString &todayFormat, QWidget *owner) {
  ShowFileFactsWindow(path, todayFormat, owner);
}

namespace {
FolioLensHost &host() { return folioLensHost(); }
qint64 settingNumber(FolioSetting which) { return host().setting(which).trimmed().toLongLong(); }
void setSettingNumber(FolioSetting which, qint64 value) { host().setSetting(which, QString::number(value)); }
}  // namespace

QString pdfNeedsPasswordQuestion(const QString &path) {
  return QStringLiteral("Error opening this file:\r\n\r\n\"") + QDir::toNativeSeparators(path) +
         QStringLiteral("\"\r\n\r\nDoes it require a password?");
}

QString pdfPasswordFailedText(const QString &path) {
  return QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nThe password may have been wrong.");
}

int zoomedIn(int zoom) { return zoom <= kZoomLargest - 1 ? zoom + 1 : zoom; }
int zoomedOut(int zoom) { return zoom > 1 ? zoom - 1 : zoom; }
int rotatedClockwise(int rotation) { return rotation == 3 ? 0 : rotation + 1; }
int rotatedAntiClockwise(int rotation) { return rotation == 0 ? 3 : rotation - 1; }

QString pdfSaveName(const QString &chosen) {
  return chosen.toLower().endsWith(QLatin1String(".pdf")) ? chosen : chosen + QStringLiteral(".pdf");
}

frm_Folio_Lens::frm_Folio_Lens(const QString &path, int startPage, QWidget *parent)
    : QDialog(parent), PdfPath(path), PdfStartPage(startPage) {
  setObjectName(QStringLiteral("frm_Folio_Lens"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  addMenuCommand(file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  addMenuCommand(file, "mnuSaveAs", QStringLiteral("&Save as..."), QStringLiteral("Ctrl+S"), [this] { SaveAs(); });
  addMenuCommand(file, "mnuInfo", QStringLiteral("&Info on file"), QStringLiteral("Ctrl+F1"), [this] { InfoOnFile(); });
  addMenuCommand(file, "mnuTopicalNotes", QStringLiteral("&Topical notes"), QStringLiteral("F1"), [this] {
    Host::current().showTopicalNotesModally();
    PDFViewer1->setFocus();
  });
  addMenuCommand(file, "mnuHelp", QStringLiteral("Show &help"), QStringLiteral("Shift+F1"), [this] {
    host().showHelp();
    PDFViewer1->setFocus();
  });
  addMenuCommand(file, "mnuProperties", QStringLiteral("&Properties"), QStringLiteral("Ctrl+Shift+F1"), [this] {
    msgBox(QStringLiteral("Title: ") + (opened ? document_->title() : QString()) +
               QStringLiteral("\r\nAuthor: ") + (opened ? document_->author() : QString()) +
               QStringLiteral("\r\nPages: ") + QString::number(pageCount()),
           mb::OkOnly | mb::Information);
  });
  addMenuCommand(file, "mnuCumulativeClipboard", QStringLiteral("&Cumulative clipboard"), QStringLiteral("Ctrl+Y"),
                 [this] { CumulativeClipboard(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  addMenuCommand(view, "mnuZoomIn", QStringLiteral("Zoom &in"), QStringLiteral("Ctrl+I"), [this] { View_ZoomIn(); });
  addMenuCommand(view, "mnuZoomOut", QStringLiteral("Zoom &out"), QStringLiteral("Ctrl+O"), [this] { View_ZoomOut(); });
  addMenuCommand(view, "mnuPreviousZoom", QStringLiteral("Pre&vious zoom"), QString(), [this] { View_PreviousZoom(); });
  addMenuCommand(view, "mnuSidePanel", QStringLiteral("Side pane&l"), QStringLiteral("Ctrl+L"), [this] { ToggleSidePanel(); });
  addMenuCommand(view, "mnuRotate", QStringLiteral("&Rotate PDF"), QStringLiteral("Ctrl+R"), [this] { Rotate_Clockwise(); });
  QWidget *main = Host::current().mainWindow();
  addMenuCommand(view, "mnuResizeRight", QStringLiteral("Resi&ze to right"), QString(), [this, main] { DockFormRightOfMain(main, this, 1); });
  addMenuCommand(view, "mnuResizeLeft", QStringLiteral("Re&size to left"), QString(), [this, main] { DockFormLeftOfMain(main, this, 1); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  addMenuCommand(misc, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(); });
  addMenuCommand(misc, "mnuYourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"), [this] {
    Host::current().showYourProgram();
    PDFViewer1->setFocus();
  });
  addMenuCommand(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+M"),
                 [] { host().runSmallExplorer(host().folderOfText()); });
  addMenuCommand(misc, "mnuExplorer", QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [] { ExploreFolder(host().folderOfText()); });
  addMenuCommand(misc, "mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
  addMenuCommand(misc, "mnuBrowser", QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), [] { RunSuiteProgram(host().setting(FolioSetting::BrowserProgram)); });
  addMenuCommand(misc, "mnuWallpaper", QStringLiteral("&Wallpaper"), QStringLiteral("F7"), [] { Host::current().showWallpaper(); });
  addMenuCommand(bar->addMenu(QStringLiteral("F&ind")), "mnuFindString", QStringLiteral("&Find string"), QString(), [this] { FindString(); });
  QMenu *note = bar->addMenu(QStringLiteral("&Note"));
  addMenuCommand(note, "mnuTextNote", QStringLiteral("Text &note"), QString(), [this] { ToggleTextNote(); });
  mnuCopyToNote =
      addMenuCommand(note, "mnuCopyToNote", host().copyToNoteCaption(), QString(), [this] { CopySelectionToNote(); });
  // Only a program that made the PDF from a text goes back to it.
  if (host().hasSourceText())
    addMenuCommand(bar->addMenu(QStringLiteral("&Goto")), "mnuGotoPage", QStringLiteral("&Goto page in text"), QString(),
                   [this] { GotoPageInText(); });
  QMenu *move = bar->addMenu(QStringLiteral("&Move"));
  addMenuCommand(move, "mnuTop", QStringLiteral("&Top"), QString(), [this] { Navigate_FirstPage(); });
  addMenuCommand(move, "mnuPgUp", QStringLiteral("Pg&Up"), QString(), [this] { Navigate_PreviousPage(); });
  addMenuCommand(move, "mnuUp", QStringLiteral("U&p"), QString(), [this] { Navigate_MoveUp(); });
  addMenuCommand(move, "mnuDown", QStringLiteral("Do&wn"), QString(), [this] { Navigate_MoveDown(); });
  addMenuCommand(move, "mnuPgDown", QStringLiteral("Pg&Down"), QString(), [this] { Navigate_NextPage(); });
  addMenuCommand(move, "mnuEnd", QStringLiteral("&End"), QString(), [this] { Navigate_LastPage(); });

  auto *buttons = new QHBoxLayout;
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    buttons->addWidget(b);
  };
  button("btnExit", QStringLiteral("Exit"), [this] { close(); });
  button("btnFind", QStringLiteral("Find"), [this] { FindString(); });
  if (host().hasSourceText()) button("btnGoto", QStringLiteral("Goto page in text"), [this] { GotoPageInText(); });
  button("btnIn", QStringLiteral("&In"), [this] { View_ZoomIn(); });
  button("btnOut", QStringLiteral("&Out"), [this] { View_ZoomOut(); });
  button("btnResizeLeft", QStringLiteral("<"), [this, main] { DockFormLeftOfMain(main, this, 1); });
  button("btnResizeRight", QStringLiteral(">"), [this, main] { DockFormRightOfMain(main, this, 1); });
  lblPage = objectNamed(new QLabel(this), "lblPage");
  buttons->addWidget(lblPage);
  buttons->addStretch();
  layout->addLayout(buttons);
  PDFViewer1 = objectNamed(new QScrollArea(this), "PDFViewer1");
  PDFViewer1->setAlignment(Qt::AlignCenter);
  PDFViewer1->setBackgroundRole(QPalette::Dark);
  pagePicture = new QLabel;
  PDFViewer1->setWidget(pagePicture);
  PDFViewer1->setWidgetResizable(false);
  PDFViewer1->setFocusPolicy(Qt::StrongFocus);
  pagePicture->installEventFilter(this);
  // The side panel, a list of the pages, stands left of the PDF.
  QWidget *viewer = new QWidget(this);
  auto *viewerRow = new QHBoxLayout(viewer);
  viewerRow->setContentsMargins(0, 0, 0, 0);
  lstSidePanel = objectNamed(new QListWidget(viewer), "lstSidePanel");
  lstSidePanel->setMaximumWidth(140);
  lstSidePanel->hide();
  connect(lstSidePanel, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != page_) goToPage(row);
  });
  viewerRow->addWidget(lstSidePanel);
  viewerRow->addWidget(PDFViewer1, 1);
  if (host().fileManagerForm()) buildFileManagerMenus(bar);
  buildNotePane(viewer, layout);
  splitPanes = qobject_cast<QSplitter *>(viewer->parentWidget());
  mnuCopyToNote->setEnabled(noteShown());
  setWindowTitle(PdfPath);
  // Every key reaches the window first: the page keys act on the PDF.
  qApp->installEventFilter(this);

  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int w = int(settingNumber(FolioSetting::Width)), h = int(settingNumber(FolioSetting::Height));
  if (w > 0 && h > 0) {
    setGeometry(twipsToPixels(QRect(int(settingNumber(FolioSetting::Left)), int(settingNumber(FolioSetting::Top)), w, h)));
    FitFormIntoWorkArea(main, this);
  } else {
    resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
  }
  ApplyWindowStyle(this);
}

frm_Folio_Lens::~frm_Folio_Lens() { qApp->removeEventFilter(this); }

void frm_Folio_Lens::buildFileManagerMenus(QMenuBar *bar) {
  const auto named = [this](const char *name) { return findChild<QAction *>(QLatin1String(name)); };
  const auto recaption = [&](const char *name, const QString &caption, const QString &key) {
    if (QAction *a = named(name)) {
      a->setText(caption);
      a->setShortcut(QKeySequence(key));
    }
  };
  // Keys the file manager gives to other commands are freed first.
  recaption("mnuRotate", QStringLiteral("&Rotate PDF"), QString());
  recaption("mnuSidePanel", QStringLiteral("Si&de panel"), QStringLiteral("Ctrl+Shift+F12"));
  recaption("mnuExit", QStringLiteral("&Close"), QString());
  recaption("mnuSaveAs", QStringLiteral("&Save as..."), QString());
  recaption("mnuInfo", QStringLiteral("&Info on file"), QString());
  recaption("mnuHelp", QStringLiteral("&Help / Topical notes"), QStringLiteral("F1"));
  recaption("mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+J"));
  recaption("mnuResizeLeft", QStringLiteral("Move to &left"), QStringLiteral("Ctrl+L"));
  recaption("mnuResizeRight", QStringLiteral("Move to &right"), QStringLiteral("Ctrl+R"));
  recaption("mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"));
  recaption("mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Shift+F12"));
  if (QAction *a = named("mnuTopicalNotes")) {
    a->setShortcut(QKeySequence());
    a->setVisible(false);
  }
  if (QAction *side = named("mnuSidePanel")) {
    disconnect(side, &QAction::triggered, nullptr, nullptr);
    connect(side, &QAction::triggered, this, [this] { ToggleSidePanel(); });
  }
  if (QAction *wallpaper = named("mnuWallpaper")) {
    disconnect(wallpaper, &QAction::triggered, nullptr, nullptr);
    connect(wallpaper, &QAction::triggered, this, [] { Host::current().showWallpaper(); });
  }
  const auto menuOf = [&](const char *name) { return qobject_cast<QMenu *>(named(name)->parent()); };
  QMenu *file = menuOf("mnuExit"), *view = menuOf("mnuZoomIn"), *misc = menuOf("mnuTextEditor");
  const auto rewire = [&](const char *name, std::function<void()> handler) {
    if (QAction *a = named(name)) {
      disconnect(a, &QAction::triggered, nullptr, nullptr);
      connect(a, &QAction::triggered, this, std::move(handler));
    }
  };
  rewire("mnuHelp", [this] { HelpOrTopicalNotes(); });
  rewire("mnuYourProgram", [this] {
    Host::current().showYourProgram();
    PDFViewer1->setFocus();
  });
  rewire("mnuCumulativeClipboard", [this] { CumulativeClipboard(); });
  addMenuCommand(file, "mnuSettings", QStringLiteral("Se&ttings"), QStringLiteral("F3"), [this] {
    Host::current().showUserSettings();
    PDFViewer1->setFocus();
  });
  addMenuCommand(misc, "mnuEditor", QStringLiteral("&Edit text"), QStringLiteral("Ctrl+E"), [] { host().editNewText(); });
  addMenuCommand(misc, "mnuClipboard", QStringLiteral("&Windows clipboard"), QString(), [this] { ViewWindowsClipboard(); });
  addMenuCommand(misc, "mnuMyWeblist", QStringLiteral("&Weblist"), QStringLiteral("Ctrl+W"),
                 [] { Host::current().showWebsiteList(); });
  addMenuCommand(misc, "mnuBriefHelp", QStringLiteral("&Brief help"), QString(), [this] { BriefHelp(); });
  addMenuCommand(view, "mnuCentre", QStringLiteral("&Centre on screen"), QStringLiteral("Ctrl+F2"), [this] { CentreOnMain(); });
  QMenu *layouts = new QMenu(QStringLiteral("Page &layout"), view);
  layouts->setObjectName(QStringLiteral("mnuView_DisplayType"));
  view->insertMenu(named("mnuSidePanel"), layouts);
  const char *names[4] = {"mnuPageLayout_SinglePage", "mnuPageLayout_ContinuousPage", "mnuPageLayout_SingleFacing",
                          "mnuPageLayout_ContinuousFacing"};
  const QString captions[4] = {QStringLiteral("&Single page"), QStringLiteral("&Continuous page"),
                               QStringLiteral("Sin&gle facing"), QStringLiteral("Conti&nuous facing")};
  for (int i = 0; i < 4; ++i)
    addMenuCommand(layouts, names[i], captions[i], QString(), [this, i] { SetPageLayout(i); });
  // The submenu's title chosen itself (a click on it in the bar that
  // opens nothing else) switches the continuous layouts.
  connect(layouts->menuAction(), &QAction::triggered, this, [this] { SwitchContinuousLayout(); });
  (void)bar;
}

void frm_Folio_Lens::HelpOrTopicalNotes() {
  Host &h = Host::current();
  if (settingNumber(FolioSetting::F1TopicalNotes) != 1) {
    h.setValue(QStringLiteral("HelpSearchText"), host().helpSearchText());
    if (!h.showSharedWindow(QStringLiteral("ProgramHelp"))) host().optionNotAvailable();
    h.setValue(QStringLiteral("HelpSearchText"), QString());
    PDFViewer1->setFocus();
    return;
  }
  // The notes take in what the pointer dragged over on the page, as they
  // take a text window's selection; without one, the note's selection.
  TextControl pdfText;
  pdfText.hide();
  TextControl *source = nullptr;
  if (!selectedPdfText.isEmpty()) {
    pdfText.setText(selectedPdfText);
    pdfText.selectAll();
    source = &pdfText;
  } else if (noteShown() && TextNote) {
    source = TextNote;
  }
  const QVariant wasModal = h.value(QStringLiteral("TopicalNotesModal"), 0);
  h.setValue(QStringLiteral("TopicalNotesModal"), 1);
  h.setValue(QStringLiteral("TopicalNotesMove"), 0);
  h.setValue(QStringLiteral("TopicalNotesAltered"), 0);
  h.setValue(QStringLiteral("TopicalNotesText"), source && source->selLength() > 0 ? QString(source->rtfSelText()) : QString());
  h.setValue(QStringLiteral("TopicalNotesSource"), source ? QVariant::fromValue<QObject *>(source) : QVariant());
  h.showTopicalNotes();
  h.setValue(QStringLiteral("TopicalNotesSource"), QVariant());
  h.setValue(QStringLiteral("TopicalNotesModal"), wasModal);
  // Text sent back from the notes altered the note, never the PDF.
  if (source == TextNote && TextNote && h.value(QStringLiteral("TopicalNotesAltered"), 0).toInt() == 1)
    TextNote->document()->setModified(true);
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::CumulativeClipboard() {
  // Nothing of the PDF is handed in; the insert commands aim at the
  // program's text window.
  Host &h = Host::current();
  h.setValue(QString::fromLatin1(clipvalue::InsertTarget), 1);
  h.setValue(QStringLiteral("ClipDepositKind"), 0);
  h.setValue(QStringLiteral("ClipDepositText"), QString());
  h.showStorageArea();
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::BriefHelp() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (!h.showSharedWindow(QStringLiteral("BriefHelp"))) host().optionNotAvailable();
  h.DialogResult = 0;
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::SetPageLayout(int layout) {
  pageLayout_ = std::clamp(layout, 0, 3);
  setSettingNumber(FolioSetting::PageLayout, pageLayout_);
  render();
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::SwitchContinuousLayout() { SetPageLayout(pageLayout_ == 1 ? 3 : 1); }

void frm_Folio_Lens::ToggleSidePanel() {
  // The kept value decides, not what the panel shows: opening a PDF does
  // not apply it.
  const bool show = settingNumber(FolioSetting::SidePanel) != 1;
  setSettingNumber(FolioSetting::SidePanel, show ? 1 : 0);
  if (!lstSidePanel) return;
  lstSidePanel->setVisible(show);
  if (show) fillSidePanel();
}

void frm_Folio_Lens::fillSidePanel() {
  if (!lstSidePanel) return;
  const QSignalBlocker quiet(lstSidePanel);
  lstSidePanel->clear();
  for (int i = 0; i < pageCount(); ++i) lstSidePanel->addItem(QStringLiteral("Page %1").arg(i + 1));
  lstSidePanel->setCurrentRow(opened ? page_ : -1);
}

void frm_Folio_Lens::CentreOnMain() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->frameGeometry();
  const int w = int(std::lround(m.width() * 0.95)), h = int(std::lround(m.height() * 0.95));
  resize(w, h);
  move(m.left() + (m.width() - frameGeometry().width()) / 2, m.top() + (m.height() - frameGeometry().height()) / 2);
}

void frm_Folio_Lens::showModal(frm_Folio_Lens &window) { runModal(window); }

int frm_Folio_Lens::pageCount() const { return opened ? document_->pageCount() : 0; }

void frm_Folio_Lens::openDocument() {
  setWindowTitle(PdfPath);
  PDFViewer1->hide();
  opened = false;
  if (!document_) {
    QString why;
    document_ = newPdfDocument(&why);
    if (!document_) {
      msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(PdfPath) +
                 QStringLiteral("\r\n\r\n") + pdfViewerMissingText(why),
             mb::OkOnly | mb::Critical);
      PDFViewer1->show();
      return;
    }
  }
  // A pipe would hold the window in its open until something wrote to it,
  // a device be read without end: neither is a PDF to show.
  if (const QFileInfo info(PdfPath); info.exists() && !info.isFile()) {
    msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(PdfPath) +
               QStringLiteral("\r\n\r\n") + notAFileReason(info),
           mb::OkOnly | mb::Critical);
    PDFViewer1->show();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PdfOpened loaded = document_->load(PdfPath, QString());
  QApplication::restoreOverrideCursor();
  if (loaded == PdfOpened::NeedsPassword) {
    // Qt Pdf tells a locked file from a damaged one: only a locked one is
    // asked about.
    if (msgBox(pdfNeedsPasswordQuestion(PdfPath), mb::YesNo | mb::Critical) == mb::No) {
      // Asked again when the user comes back to the window from another
      // one, not as the box hands the activation back.
      firstActivation_ = true;
      retryArmed_ = false;
      PDFViewer1->show();
      return;
    }
    QString password = frmGetPassword::ask(PdfPath, this);
    if (!password.isEmpty()) {
      loaded = document_->load(PdfPath, password);
      password.fill(QLatin1Char(' '));
    }
    opened = loaded == PdfOpened::Ok && document_->pageCount() > 0;
    if (!opened) msgBox(pdfPasswordFailedText(PdfPath), mb::OkOnly | mb::Critical);
  } else {
    opened = loaded == PdfOpened::Ok && document_->pageCount() > 0;
    if (!opened)
      msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(PdfPath),
             mb::OkOnly | mb::Critical);
  }
  if (opened && host().fileManagerForm()) {
    const qint64 layout = settingNumber(FolioSetting::PageLayout);
    pageLayout_ = layout >= 0 && layout <= 3 ? int(layout) : 0;
  }
  if (opened) {
    const qint64 kept = settingNumber(FolioSetting::Zoom);
    zoom = kept >= 1 && kept <= kZoomLargest ? int(kept) : kZoomFitPage;
    goToPage(PdfStartPage - 1);
  }
  // The file manager's panel waits for its command; elsewhere the kept
  // choice shows it with the PDF.
  if (!host().fileManagerForm() && settingNumber(FolioSetting::SidePanel) == 1) {
    lstSidePanel->show();
    fillSidePanel();
  }
  PDFViewer1->show();
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_ && splitPanes && splitPanes->count() == 2) {
    // The split bar where it was left, kept 40 pixels inside the window.
    const qint64 x = settingNumber(FolioSetting::SplitterX);
    const int total = splitPanes->width();
    if (x > 0 && total > 80) {
      const int at = std::clamp(int(x), 40, total - 40);
      splitPanes->setSizes({at, std::max(1, total - at - splitPanes->handleWidth())});
    }
  }
  if (firstActivation_) {
    firstActivation_ = false;
    openDocument();
  }
}

void frm_Folio_Lens::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !firstActivation_ || closed_ || !isVisible()) return;
  if (!isActiveWindow()) {
    retryArmed_ = true;
  } else if (retryArmed_) {
    firstActivation_ = false;
    // After the activation has been handled: the question is a window of its own.
    QMetaObject::invokeMethod(this, [this] { openDocument(); }, Qt::QueuedConnection);
  }
}

void frm_Folio_Lens::render() {
  lblPage->setText(opened ? QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(pageCount()) : QString());
  if (!opened) {
    pagePicture->clear();
    return;
  }
  QSizeF points = document_->pagePointSize(page_);
  if (rotation % 2 == 1) points.transpose();
  const QSize room = PDFViewer1->viewport()->size() - QSize(4, 4);
  double scale;  // pixels a point
  if (zoom == kZoomFitPage)
    scale = std::min(room.width() / points.width(), room.height() / points.height());
  else if (zoom == kZoomFitWidth)
    scale = room.width() / points.width();
  else
    scale = zoom / 100.0 * 96.0 / 72.0;
  const QSize size(std::max(1, int(points.width() * scale)), std::max(1, int(points.height() * scale)));
  QSize renderSize = size;
  if (rotation % 2 == 1) renderSize.transpose();
  QImage picture = onWhitePaper(document_->render(page_, renderSize, rotation));
  if (rotation != 0 && picture.size() != size) picture = picture.transformed(QTransform().rotate(90 * rotation));
  // The facing layouts set the next page beside this one, the continuous
  // ones the pages after it below, each at this page's scale.
  const int across = pageLayout_ >= 2 ? 2 : 1, down = pageLayout_ % 2 == 1 ? 3 : 1;
  if (across * down > 1) {
    constexpr int gap = 6;
    QImage sheet(picture.width() * across + gap * (across - 1), picture.height() * down + gap * (down - 1),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter paint(&sheet);
    for (int k = 0; k < across * down && page_ + k < pageCount(); ++k) {
      QImage one = k == 0 ? picture : onWhitePaper(document_->render(page_ + k, renderSize, rotation));
      if (k > 0 && rotation != 0 && one.size() != size) one = one.transformed(QTransform().rotate(90 * rotation));
      paint.drawImage((k % across) * (picture.width() + gap), (k / across) * (picture.height() + gap), one);
    }
    paint.end();
    picture = sheet;
  }
  if (lstSidePanel && lstSidePanel->isVisible()) {
    const QSignalBlocker quiet(lstSidePanel);
    lstSidePanel->setCurrentRow(page_);
  }
  scale_ = scale;
  pagePicture->setPixmap(QPixmap::fromImage(picture));
  pagePicture->resize(pagePicture->pixmap().size());
}

void frm_Folio_Lens::goToPage(int index) {
  if (!opened) return;
  page_ = std::clamp(index, 0, pageCount() - 1);
  render();
  PDFViewer1->verticalScrollBar()->setValue(0);
}

void frm_Folio_Lens::Navigate_FirstPage() { goToPage(0); }
void frm_Folio_Lens::Navigate_LastPage() { goToPage(pageCount() - 1); }
void frm_Folio_Lens::Navigate_NextPage() { goToPage(page_ + 1); }
void frm_Folio_Lens::Navigate_PreviousPage() { goToPage(page_ - 1); }
void frm_Folio_Lens::Navigate_MoveUp() { PDFViewer1->verticalScrollBar()->setValue(PDFViewer1->verticalScrollBar()->value() - kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveDown() { PDFViewer1->verticalScrollBar()->setValue(PDFViewer1->verticalScrollBar()->value() + kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveLeft() { PDFViewer1->horizontalScrollBar()->setValue(PDFViewer1->horizontalScrollBar()->value() - kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveRight() { PDFViewer1->horizontalScrollBar()->setValue(PDFViewer1->horizontalScrollBar()->value() + kPdfScrollStep); }
void frm_Folio_Lens::View_FitPage() { zoom = kZoomFitPage, render(); }
void frm_Folio_Lens::View_FitWidth() { zoom = kZoomFitWidth, render(); }
void frm_Folio_Lens::View_ZoomIn() { zoom = zoomedIn(zoom), render(); }
void frm_Folio_Lens::View_ZoomOut() { zoom = zoomedOut(zoom), render(); }
void frm_Folio_Lens::View_PreviousZoom() {
  const qint64 kept = settingNumber(FolioSetting::Zoom);
  if (kept >= 1 && kept <= kZoomLargest) zoom = int(kept), render();
}
void frm_Folio_Lens::Rotate_Clockwise() { rotation = rotatedClockwise(rotation), render(); }
void frm_Folio_Lens::Rotate_AntiClockwise() { rotation = rotatedAntiClockwise(rotation), render(); }

void frm_Folio_Lens::SaveAs() {
  const QString chosen = host().pickFile(this, QStringLiteral("Save PDF as"), QStringLiteral("*.*"), PdfPath, true);
  if (chosen.isEmpty()) return;
  const QString target = pdfSaveName(chosen);
  // The question of the file chosen was about that name: the one with
  // ".pdf" added is asked about before it is written over.
  if (target != chosen && QFileInfo(target).isFile() && QFileInfo(target) != QFileInfo(PdfPath) &&
      msgBox(QStringLiteral("Overwrite disk version of this file ?\r\n\r\n\"") + QDir::toNativeSeparators(target) +
                 QLatin1Char('"'),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  // The PDF shown, by its own name or through a link: it stays as it is,
  // not written anew (a hard link to it would be cut off).
  if (pathsReachOneFile(target, PdfPath)) {
    PdfPath = target;
    setWindowTitle(PdfPath);
    return;
  }
  QFile source;
  QString error;
  // Read without waiting: the shown file may since have become a pipe.
  if (!openRegularFile(source, PdfPath, &error)) {
    host().reportFileError(PdfPath, error);
    return;
  }
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError || bytes.size() != source.size()) {
    host().reportFileError(PdfPath, source.errorString());
    return;
  }
  if (!writeWholeFile(target, bytes, &error)) {
    host().reportFileError(target, error);
    return;
  }
  PdfPath = target;
  setWindowTitle(PdfPath);
}

void frm_Folio_Lens::InfoOnFile() {
  host().showFileInfo(PdfPath, QStringLiteral("dddd, mmm d yyyy"), this);
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::GotoPageInText() {
  if (!opened) return;
  PdfStartPage = page_ + 1;
  host().gotoPageInText(PdfStartPage, pageCount());
}

bool frm_Folio_Lens::startSearch(const QString &text, bool matchCase, bool wholeWord) {
  hitPages_.clear();
  hitAt_ = -1;
  if (!opened || text.isEmpty()) return false;
  hitPages_ = pdfOccurrencePages(*document_, text, matchCase, wholeWord);
  return findNext();
}

QList<int> pdfOccurrencePages(PdfDocument &document, const QString &text, bool matchCase, bool wholeWord) {
  QList<int> pages;
  if (text.isEmpty()) return pages;
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // A line of the page ends where the text goes on: read as a reader
  // reads it, a phrase runs on from one line into the next.
  static const QRegularExpression lineBreak(QStringLiteral("[ \\t]*[\\r\\n\\x{2028}\\x{2029}]+[ \\t]*"));
  for (int p = 0; p < document.pageCount(); ++p) {
    const QString page = document.pageText(p).replace(lineBreak, QStringLiteral(" "));
    for (qsizetype at = page.indexOf(text, 0, cs); at >= 0; at = page.indexOf(text, at + 1, cs)) {
      if (wholeWord) {
        const qsizetype end = at + text.size();
        if ((at > 0 && page.at(at - 1).isLetterOrNumber()) || (end < page.size() && page.at(end).isLetterOrNumber()))
          continue;
      }
      pages << p;
    }
  }
  return pages;
}

bool frm_Folio_Lens::findNext() {
  if (hitAt_ + 1 >= hitPages_.size()) return false;
  ++hitAt_;
  if (hitPages_[hitAt_] != page_) goToPage(hitPages_[hitAt_]);
  return true;
}

void frm_Folio_Lens::FindString() {
  frmPDFFindString box(*this);
  box.run();
}

frmPDFFindString::frmPDFFindString(frm_Folio_Lens &lens) : QDialog(&lens), lens_(lens) { build(lens.PdfPath); }

frmPDFFindString::frmPDFFindString(PdfFindTarget &target, const QString &pdfPath, QWidget *owner)
    : QDialog(owner), lens_(target) {
  build(pdfPath);
}

void frmPDFFindString::build(const QString &pdfPath) {
  setObjectName(QStringLiteral("frmPDF_FindStr"));
  setWindowTitle(QStringLiteral("Find string in file"));
  FolioLensHost &h = host();
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto *grid = new QGridLayout;
  lblFileOrFolder = objectNamed(new QLabel(QStringLiteral("Current file"), this), "lblFileOrFolder");
  txtFileName = objectNamed(new QLineEdit(QFileInfo(QDir::fromNativeSeparators(pdfPath)).fileName(), this), "txtFileName");
  txtFileName->setReadOnly(true);
  txtSeeker = objectNamed(new QLineEdit(h.setting(FolioSetting::FindText), this), "txtSeeker");
  grid->addWidget(lblFileOrFolder, 0, 0);
  grid->addWidget(txtFileName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Search string"), this), 1, 0);
  grid->addWidget(txtSeeker, 1, 1);
  layout->addLayout(grid);
  chkMatchCase = objectNamed(new QCheckBox(QStringLiteral("Case &sensitive"), this), "chkMatchCase");
  chkMatchWholeWord = objectNamed(new QCheckBox(QStringLiteral("Only whole &worlds"), this), "chkMatchWholeWord");
  chkJustCollectFinds = objectNamed(new QCheckBox(QStringLiteral("&Auto collect finds"), this), "chkJustCollectFinds");
  const auto on = [&h](FolioSetting which) { return h.setting(which).trimmed() == QLatin1String("1"); };
  chkMatchCase->setChecked(on(FolioSetting::FindMatchCase));
  chkMatchWholeWord->setChecked(on(FolioSetting::FindWholeWord));
  chkJustCollectFinds->setChecked(on(FolioSetting::FindCollect));
  auto *checks = new QHBoxLayout;
  for (QCheckBox *c : {chkMatchCase, chkMatchWholeWord, chkJustCollectFinds}) checks->addWidget(c);
  layout->addLayout(checks);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("No. of finds"), this));
  lblFinds = objectNamed(new QLabel(QStringLiteral("0"), this), "lblFinds");
  count->addWidget(lblFinds);
  count->addStretch(1);
  layout->addLayout(count);
  lstStringFinds = objectNamed(new QListWidget(this), "lstStringFinds");
  lstStringFinds->installEventFilter(this);
  layout->addWidget(lstStringFinds, 1);
  auto *buttons = new QHBoxLayout;
  const auto button = [&](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdFind = button("cmdFind", QStringLiteral("Find"));
  cmdTop = button("cmdTop", QStringLiteral("Top"));
  cmdGotoPage = button("cmdGotoPage", QStringLiteral("Page"));
  cmdEmpty = button("cmdEmpty", QStringLiteral("Empty"));
  cmdCopy = button("cmdCopy", QStringLiteral("Copy"));
  cmdScanner = button("cmdScanner", QStringLiteral("Scanner"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"));
  cmdExit = button("cmdExit", QStringLiteral("Close"));
  cmdFind->setDefault(true);
  layout->addLayout(buttons);
  const std::pair<const char *, QPushButton *> menus[] = {{"&Close", cmdExit}, {"&Empty", cmdEmpty}, {"&Page", cmdGotoPage},
                                                          {"Cop&y", cmdCopy},   {"&Top", cmdTop},     {"&Find", cmdFind}};
  for (const auto &[caption, b] : menus) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(caption));
    connect(a, &QAction::triggered, b, &QPushButton::click);
  }
  connect(cmdFind, &QPushButton::clicked, this, &frmPDFFindString::Find);
  connect(cmdTop, &QPushButton::clicked, this, &frmPDFFindString::Top);
  connect(cmdGotoPage, &QPushButton::clicked, this, &frmPDFFindString::GotoPage);
  connect(cmdEmpty, &QPushButton::clicked, this, &frmPDFFindString::EmptyList);
  connect(cmdCopy, &QPushButton::clicked, this, &frmPDFFindString::CopyList);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  // The scanner and explorer buttons have no window here.
  connect(cmdScanner, &QPushButton::clicked, this, [] { host().optionNotAvailable(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [] { host().optionNotAvailable(); });
  connect(lstStringFinds, &QListWidget::itemDoubleClicked, this, &frmPDFFindString::GotoPage);
  connect(txtSeeker, &QLineEdit::textEdited, this, [this] {
    newSearch = true;
    finds = 0;
    showCount();
  });
  connect(chkMatchCase, &QCheckBox::clicked, this, [this](bool checked) {
    host().setSetting(FolioSetting::FindMatchCase, checked ? QStringLiteral("1") : QStringLiteral("0"));
    newSearch = true;
  });
  connect(chkMatchWholeWord, &QCheckBox::clicked, this, [this](bool checked) {
    host().setSetting(FolioSetting::FindWholeWord, checked ? QStringLiteral("1") : QStringLiteral("0"));
    newSearch = true;
  });
  connect(chkJustCollectFinds, &QCheckBox::clicked, this, [](bool checked) {
    host().setSetting(FolioSetting::FindCollect, checked ? QStringLiteral("1") : QStringLiteral("0"));
  });
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(6600), twipsToPixels(5400));
  const int top = int(h.setting(FolioSetting::FindTop).toLongLong()), left = int(h.setting(FolioSetting::FindLeft).toLongLong());
  // A place never stored (both 0) leaves the window where it opens.
  if (top != 0 || left != 0) {
    move(twipsToPixels(left), twipsToPixels(top));
    FitFormIntoWorkArea(Host::current().mainWindow(), this);
  }
  newSearch = !txtSeeker->text().isEmpty();
  Host::current().DialogResult = 0;
}

void frmPDFFindString::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtSeeker->setFocus();
}

void frmPDFFindString::showCount() { lblFinds->setText(QString::number(finds)); }

void frmPDFFindString::sayNoFindHere(const QString &text) {
  // The word processor's window says it in its own words.
  if (!host().fileManagerForm() && !chkJustCollectFinds->isChecked()) {
    msgBox(QStringLiteral("No (further) find for:\r\n\r\n") + text, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  msgBox((chkJustCollectFinds->isChecked() ? QString::number(finds) + QStringLiteral(" find(s)") : QStringLiteral("No (further) find")) +
             QStringLiteral(" for this string: \r\n\r\n\"") + text + QLatin1Char('"'),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmPDFFindString::Find() {
  const QString text = txtSeeker->text();
  QString stripped = text;
  while (stripped.startsWith(QLatin1Char(' '))) stripped.remove(0, 1);
  if (stripped.isEmpty()) {
    msgBox(host().fileManagerForm() ? QStringLiteral("You must enter a string to find!") : QStringLiteral("Search string empty."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  for (;;) {
    if (newSearch) {
      if (!lens_.startSearch(text, chkMatchCase->isChecked(), chkMatchWholeWord->isChecked())) {
        sayNoFindHere(text);
        newSearch = true;
        break;
      }
      newSearch = false;
    } else if (!lens_.findNext()) {
      sayNoFindHere(text);
      newSearch = true;
      break;
    }
    ++finds;
    showCount();
    lstStringFinds->addItem(QStringLiteral("%1").arg(finds, 3, 10, QLatin1Char('0')) + QStringLiteral(" | Page no.: ") +
                            QString::number(lens_.currentPage() + 1));
    lstStringFinds->setCurrentRow(lstStringFinds->count() - 1);
    if (!chkJustCollectFinds->isChecked()) break;
  }
  if (lstStringFinds->count() > 0) lstStringFinds->setCurrentRow(0);
}

void frmPDFFindString::Top() {
  lens_.goToPage(0);
  finds = 0;
  showCount();
  cmdFind->setFocus();
}

void frmPDFFindString::GotoPage() {
  const QListWidgetItem *entry = lstStringFinds->currentItem();
  // The page number stands from the 17th character on; without an entry
  // to read it from, the first page.
  bool ok = false;
  const int number = entry ? entry->text().mid(16).trimmed().toInt(&ok) : 0;
  const int page = ok ? number - 1 : 0;
  bool found = lens_.startSearch(txtSeeker->text(), chkMatchCase->isChecked(), chkMatchWholeWord->isChecked());
  while (found && lens_.currentPage() != page) found = lens_.findNext();
}

void frmPDFFindString::EmptyList() { lstStringFinds->clear(); }

void frmPDFFindString::CopyList() {
  QString text;
  for (int i = 0; i < lstStringFinds->count(); ++i) text += lstStringFinds->item(i)->text() + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

bool frmPDFFindString::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstStringFinds && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      GotoPage();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPDFFindString::done(int result) {
  FolioLensHost &h = host();
  h.setSetting(FolioSetting::FindText, txtSeeker->text());
  h.setSetting(FolioSetting::FindTop, QString::number(pixelsToTwips(y())));
  h.setSetting(FolioSetting::FindLeft, QString::number(pixelsToTwips(x())));
  QDialog::done(result);
}

void frm_Folio_Lens::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (opened && zoom <= kZoomFitWidth) render();
}

bool frm_Folio_Lens::eventFilter(QObject *watched, QEvent *event) {
  // A drag over the page picks the PDF text under it (unrotated pages).
  if (watched == pagePicture && opened && rotation == 0 && scale_ > 0) {
    if (event->type() == QEvent::MouseButtonPress) {
      dragFrom_ = static_cast<QMouseEvent *>(event)->position() / scale_;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const QPointF to = static_cast<QMouseEvent *>(event)->position() / scale_;
      selectedPdfText = document_->textBetween(page_, dragFrom_, to);
      // A drag that starts or ends off the characters takes those whose
      // middle lies in the dragged rectangle, first to last.
      if (selectedPdfText.isEmpty()) {
        const QRectF area = QRectF(dragFrom_, to).normalized();
        const int count = int(document_->pageText(page_).size());
        int first = -1, last = -1;
        for (int i = 0; i < count; ++i) {
          QRectF bounds;
          document_->textAt(page_, i, 1, &bounds);
          if (!bounds.isEmpty() && area.contains(bounds.center())) {
            if (first < 0) first = i;
            last = i;
          }
        }
        if (first >= 0) selectedPdfText = document_->textAt(page_, first, last - first + 1, nullptr);
      }
    }
  }
  // F3 is also the note's own key (its settings): in the note it acts
  // there, not as the file manager's "Se&ttings".  The same for F1, and for
  // Ctrl+R, the note's find, which is "Move to &right" elsewhere.
  if (event->type() == QEvent::ShortcutOverride && TextNote && watched == TextNote->editor() &&
      host().fileManagerForm()) {
    auto *key = static_cast<QKeyEvent *>(event);
    // F1 with any modifier is the note's help key there too (Ctrl+F1 is
    // not the window's "&Small Explorer" in the note).
    if ((key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) || key->key() == Qt::Key_F1 ||
        (key->key() == Qt::Key_R && key->modifiers() == Qt::ControlModifier)) {
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && isActiveWindow() && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->window() == this) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (TextNote && watched == TextNote->editor() &&
        (NoteKey(k.key, k.shift) || NoteQuote(static_cast<QKeyEvent *>(event)->text())))
      return true;
    // The page keys always act on the PDF; the key still reaches the
    // control that has the focus.
    switch (k.key) {
      case vk::Home: Navigate_FirstPage(); break;
      case vk::End: Navigate_LastPage(); break;
      case vk::PageUp: Navigate_PreviousPage(); break;
      case vk::PageDown: Navigate_NextPage(); break;
      case vk::Add: View_ZoomIn(); break;
      case vk::Subtract: View_ZoomOut(); break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frm_Folio_Lens::finishClosing() {
  if (closed_) return;
  closed_ = true;
  const QRect r = geometry();
  setSettingNumber(FolioSetting::Left, pixelsToTwips(r.left()));
  setSettingNumber(FolioSetting::Top, pixelsToTwips(r.top()));
  setSettingNumber(FolioSetting::Width, pixelsToTwips(r.width()));
  setSettingNumber(FolioSetting::Height, pixelsToTwips(r.height()));
  if (splitPanes && noteShown() && !splitPanes->sizes().isEmpty())
    setSettingNumber(FolioSetting::SplitterX, splitPanes->sizes().first());
  if (opened) {
    setSettingNumber(FolioSetting::Zoom, zoom);
    host().recordShownFile(PdfPath);
  }
  if (document_) document_->close();
  opened = false;
}

void frm_Folio_Lens::closeEvent(QCloseEvent *event) {
  if (!closed_ && !offerNoteSave()) {
    event->ignore();
    return;
  }
  finishClosing();
  QDialog::closeEvent(event);
}

void frm_Folio_Lens::done(int result) {
  if (!closed_ && !offerNoteSave()) return;
  finishClosing();
  QDialog::done(result);
}

}  // namespace vh
