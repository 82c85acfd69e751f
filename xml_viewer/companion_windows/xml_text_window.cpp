#include "xml_viewer/companion_windows/xml_text_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/layout_pause.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/overwrite_prompt.h"
#include <QBoxLayout>
#include <QMenuBar>
#include "xml_viewer/viewer/tagscope_global.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/tagscope_settings.h"
#include "xml_viewer/viewer/xml_file.h"

namespace vh::xml {

namespace {
const QString kRtfFilter = QStringLiteral("RTF files (*.rtf)|*.rtf|All files (*.*)|*.*");

// Control characters other than tabs and line and page ends are data, not
// text (a UTF-16 file without its mark reads so): a text written back
// would not hold them as they were.
bool textWindowXmlHoldsBinary(const QString &text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
    return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
  });
}
}

frmShowText::frmShowText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setSizeGripEnabled(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  TextControl1 = new TextControl(this);
  TextControl1->setObjectName(QStringLiteral("TextControl1"));
  buildMenus();
  buildToolbar();
  layout->addWidget(picToolbar);
  TXButtonBar1 = new TextButtonBar(this);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1 = new TextRuler(this);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXStatusBar1 = new TextStatusBar(this);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  layout->addWidget(TextControl1, 1);
  layout->addWidget(TXStatusBar1);
  TXButtonBar1->setTextControl(TextControl1);
  TXRuler1->setTextControl(TextControl1);
  TXStatusBar1->setTextControl(TextControl1);
  TextControl1->setZoomFactor(125);
  // A page of 21 cm, whatever the window's width.
  TextControl1->setPageWidth(11907);
  connect(TextControl1, &TextControl::Change, this, [this] {
    if (TextControl1->dataChanged()) TextAltered = true;
  });
  connect(TextControl1, &TextControl::KeyDown, this, [this](int &key, int &shift) { keyDown(key, shift); });
  // The control's failures are told by the command that met them.
  connect(TextControl1, &TextControl::Error, this, [this](int, const QString &description) { lastError_ = description; });
  SetTabStops();
  setWindowTitle(QString());
  resize(twipsToPixels(9795), twipsToPixels(7275));
  const Host &h = Host::current();
  restoreWindowPlacement(this,
                         TwipsRect{h.setting(QStringLiteral("TextWindow.Left"), 0).toInt(), h.setting(QStringLiteral("TextWindow.Top"), 0).toInt(),
                                   h.setting(QStringLiteral("TextWindow.Width"), 0).toInt(),
                                   h.setting(QStringLiteral("TextWindow.Height"), 0).toInt()},
                         h.mainWindow());
}

QAction *frmShowText::action(const QString &name) const {
  for (QAction *a : actions_)
    if (a->objectName() == name) return a;
  return nullptr;
}

void frmShowText::buildMenus() {
  auto add = [this](QMenu *menu, const char *name, const char *caption, const char *keys, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (*keys) a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    actions_.append(a);
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "mnuOpen", "&Open file", "Ctrl+O", [this] { OpenFile(); });
  add(file, "mnuNew", "&New text", "Ctrl+N", [this] { NewText(); });
  file->addSeparator();
  add(file, "mnuSave", "&Save", "Ctrl+S", [this] { Save(); });
  add(file, "mnuSaveAs", "Sa&ve as ...", "", [this] { SaveAs(); });
  add(file, "mnuInfo", "&Info on file", "", [this] { InfoOnFile(); });
  add(file, "mnuDirLister", "&Directory lister", "F2", [this] { DirectoryLister(); });
  file->addSeparator();
  add(file, "mnuExit", "E&xit", "", [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  add(edit, "mnuFind", "&Find string", "Ctrl+F", [this] { FindString(); });
  add(edit, "mnuReplace", "&Replace strings", "Ctrl+R", [this] { ReplaceStrings(); });
  edit->addSeparator();
  add(edit, "mnuClipAndPaste", "&View and paste    ( Ctrl-Alt-V )", "Ctrl+Alt+V", [this] { ViewAndPaste(); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscelleneous"));
  add(misc, "mnuYourProgram", "&Your program", "F9", [this] { ShowYourProgramChoice(this); });
  add(misc, "mnuBrowser", "Your &browser", "Ctrl+B", [this] { ShowBrowserChoice(this); });
  add(misc, "mnuExplorer", "Windows E&xplorer", "Ctrl+Shift+F9", [this] { ExploreFolderOfText(); });
}

void frmShowText::buildToolbar() {
  picToolbar = new QWidget(this);
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  picToolbar->setFixedHeight(twipsToPixels(520));
  struct Tool {
    const char *name, *tip, *menu;
    int left;
    QStyle::StandardPixmap icon;
  };
  static const Tool tools[] = {
      {"cmdExit", "Exit program", "mnuExit", 60, QStyle::SP_DialogCloseButton},
      {"cmdDirLister", "Directory lister", "mnuDirLister", 720, QStyle::SP_DirIcon},
      {"cmdInfo", "Information on file", "mnuInfo", 1200, QStyle::SP_MessageBoxInformation},
      {"cmdNewFile", "Start new file", "mnuNew", 1680, QStyle::SP_FileIcon},
      {"cmdOpen", "Open file", "mnuOpen", 2160, QStyle::SP_DialogOpenButton},
      {"cmdSave", "Save tree to disk", "mnuSave", 2640, QStyle::SP_DialogSaveButton},
      {"cmdSaveAs", "Save tree as...", "mnuSaveAs", 3120, QStyle::SP_DriveFDIcon},
      {"cmdViewPaste", "View clipboard contents", "mnuClipAndPaste", 3720, QStyle::SP_FileLinkIcon},
      {"cmdFind", "Find string in text", "mnuFind", 4200, QStyle::SP_FileDialogContentsView},
      {"cmdReplace", "Repalce strings", "mnuReplace", 4680, QStyle::SP_BrowserReload},
  };
  for (const Tool &t : tools) {
    const QString menu = QString::fromLatin1(t.menu);
    toolButtons.append(addToolButton(picToolbar, t.name, t.tip, t.icon, t.left, t.left == 1680 ? 80 : 60, [this, menu] {
      if (QAction *a = action(menu)) a->trigger();
    }));
  }
  lblSaving = new QLabel(QStringLiteral("Saving text ..."), picToolbar);
  lblSaving->setObjectName(QStringLiteral("lblSaving"));
  lblSaving->setAlignment(Qt::AlignCenter);
  lblSaving->setAutoFillBackground(true);
  QPalette p = lblSaving->palette();
  p.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
  lblSaving->setPalette(p);
  lblSaving->setFont(QFont(QStringLiteral("Calibri"), 11));
  lblSaving->setGeometry(twipsToPixels(5400), twipsToPixels(120), twipsToPixels(1695), twipsToPixels(315));
  lblSaving->hide();
}

void frmShowText::SetTabStops() {
  const int step = Host::current().setting(QStringLiteral("TabStep"), 567).toInt();
  const int width = step > 0 ? step : 567;
  QList<int> tabs;
  // Stops beyond 32,767 twips are not set.
  for (int n = 1; n <= 14; ++n)
    if (qint64(n) * width <= 32767) tabs.append(n * width);
  // The stops go to the paragraphs of the selection: every line of a
  // loaded or exported text gets them, and the text is then read from the
  // top.
  TextControl1->setSelStart(0);
  TextControl1->setSelLength(-1);
  {
    // Each line given its stops would be laid out anew: a long exported
    // tree is laid out once, afterwards.
    const LayoutPause pause(TextControl1->document());
    TextControl1->setTabPos(tabs);
  }
  TextControl1->setSelStart(0);
}

bool frmShowText::loadByMode() {
  loaded_ = true;
  Host &h = Host::current();
  const int mode = h.value(QStringLiteral("TextWindowMode"), 99).toInt();
  if (mode == 0) {
    const QString help = programFolder() + QStringLiteral("/What_is_XML.rtf");
    if (!QFileInfo(help).isFile())
      ShowCannotLocate(help);
    else if (!loadFile(help, TextFormatFromExtension(help)))
      ShowCannotLoadFile(help, lastError_);
  } else if (mode == 1) {
    const QString log = h.value(QStringLiteral("CurrentFolder")).toString() + QLatin1Char('/') + QLatin1String(kParseLogName);
    if (!QFileInfo(log).isFile()) {
      msgBox(QStringLiteral("No log file present (no errors when parsing XML file)."), mb::OkOnly | mb::Information);
      closeUnasked_ = true;
      return false;
    }
    if (!loadFile(log, textformat::Plain)) ShowCannotLoadFile(log, lastError_);
  } else if (mode == 2) {
    const QString text = h.value(QStringLiteral("ExportText")).toString();
    if (!text.isEmpty()) TextControl1->setText(text);
    setWindowTitle(kUntitledText);
  }
  SetTabStops();
  TextControl1->setDataChanged(false);
  TextAltered = false;
  return true;
}

void frmShowText::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  TextControl1->setViewMode(TextControl::NormalView);
  TextControl1->editor()->setFocus();
  if (loaded_) return;
  if (!loadByMode()) QTimer::singleShot(0, this, &QDialog::close);
}

bool frmShowText::event(QEvent *event) {
  const bool handled = QDialog::event(event);
  // Back from one of the program's own windows (a dialog, a question): the
  // text in normal view again and the keys in it.
  if (event->type() == QEvent::WindowUnblocked && loaded_ && isVisible()) {
    TextControl1->setViewMode(TextControl::NormalView);
    TextControl1->editor()->setFocus();
  }
  return handled;
}

bool frmShowText::askAltered(const QString &question) {
  if (!TextAltered) return true;
  return msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

bool frmShowText::hasOwnFile() const {
  const QString title = windowTitle();
  return !title.isEmpty() && title != kUntitledText;
}

void frmShowText::OpenFile() {
  if (!askAltered(QStringLiteral("Text has been altered. Start new text nonetheless?"))) return;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QStringLiteral("Load file list from disk");
  request.filters = dialogFilters(kRtfFilter);
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The control takes the new text only when the whole file was read: a
  // failed load keeps the text and the title.
  const bool loaded = loadFile(*chosen, TextFormatFromExtension(*chosen));
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    ShowCannotLoadFile(*chosen, lastError_);
    return;
  }
  TextControl1->setDataChanged(false);
  TextAltered = false;
}

bool frmShowText::loadFile(const QString &path, int format) {
  if (format == textformat::Xml) return loadXmlFile(path);
  lastError_.clear();
  // No bigger text than the main window takes: read whole, it would hold
  // the window for minutes or exhaust the memory.
  if (const QFileInfo info(path); info.isFile() && info.size() > kMaxXmlFileBytes) {
    lastError_ = QStringLiteral("The file is larger than %1 MB.").arg(kMaxXmlFileBytes / (1024 * 1024));
    return false;
  }
  if (!TextControl1->load(path, format)) return false;
  xmlFormat_.reset();
  // A load that reported a fault (a lossy decoding) was read only in part;
  // lines ending in more than one way would all end alike after a save.
  loadLoss_ = LoadedFileLoss(*TextControl1, path, format, !lastError_.isEmpty(), true);
  setWindowTitle(path);
  return true;
}

bool frmShowText::loadXmlFile(const QString &path) {
  // Refused as the main window refuses it.
  QFile file(path);
  lastError_ = openXmlFile(file);
  if (!lastError_.isEmpty()) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    lastError_ = file.errorString();
    return false;
  }
  const DecodedXml decoded = decodeXml(bytes);
  TextControl1->setText(decoded.text);
  TextControl1->forgetLoadedFile();
  xmlFormat_ = decoded.format;
  // Bytes that are not what the file declares were read another way: the
  // file is kept as it is, never written over from that reading; nor is one
  // whose lines the text would end otherwise than they came.
  if (!decoded.notice.isEmpty()) {
    // The main window saves such a file as it was read; here it is not
    // saved over at all, and the notice says no more than how it was read.
    loadLoss_ = decoded.notice;
    loadLoss_.replace(QStringLiteral(" and is saved as such."), QStringLiteral("."));
  }
  else if (textWindowXmlHoldsBinary(decoded.text))
    loadLoss_ = QStringLiteral("The file holds binary data, which a text does not keep.");
  else
    loadLoss_ = paneAltersText(decoded.text, decoded.format.lineEnds);
  setWindowTitle(path);
  return true;
}

bool frmShowText::saveXmlFile(const QString &path) {
  const QString text = documentPlainText(*TextControl1->document());
  // A text of no XML file is written as XML without a declaration is read:
  // in UTF-8, unless its own declaration names another encoding.
  const XmlFileFormat format = formatForSaving(text, xmlFormat_.value_or(XmlFileFormat{}));
  QString error;
  bool saved = false;
  if (const std::optional<QByteArray> bytes = encodeXml(text, format, &error)) saved = writeWholeFile(path, *bytes, &error);
  if (!saved) {
    lastError_ = error;
    return false;
  }
  xmlFormat_ = format;
  return true;
}

void frmShowText::NewText() {
  if (!askAltered(QStringLiteral("Text has been altered. Start new text nonetheless?"))) return;
  TextControl1->setText(QString());
  TextControl1->forgetLoadedFile();
  xmlFormat_.reset();
  loadLoss_.clear();
  setWindowTitle(kUntitledText);
  TextControl1->setDataChanged(false);
  TextAltered = false;
}

bool frmShowText::Save() {
  // A text without a file of its own is not written unasked into whatever
  // folder is current.
  if (!hasOwnFile()) return SaveAs();
  // What was not read whole is not written back over its file.
  if (!loadLoss_.isEmpty()) {
    SayNotSavedOverLoadedFile(windowTitle(), loadLoss_, this);
    return SaveAs();
  }
  return SaveText(windowTitle());
}

bool frmShowText::SaveAs() {
  const QString before = QDir::currentPath();
  const QString title = windowTitle();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save text contents to file");
  request.fileName = title.mid(std::max(title.lastIndexOf(QLatin1Char('/')), title.lastIndexOf(QLatin1Char('\\'))) + 1);
  request.filters = dialogFilters(kRtfFilter);
  const std::optional<QString> chosen = RunFileDialog(request);
  bool saved = false;
  if (chosen && !chosen->isEmpty()) {
    // The exported tree or any other text is no XML file the main window
    // shows; only that file's own text, read here, goes back over it.
    const bool ownFile = hasOwnFile() && pathsReachOneFile(*chosen, title);
    if (!ownFile && refuseShownXmlFile(*chosen, QStringLiteral("The text"), this)) {
      // Said so; nothing written.
    } else if (!mayWriteThroughDanglingLink(*chosen, this)) {
      // Not to be made where the link points.
    } else if (!loadLoss_.isEmpty() && WritesOverLoadedFile(*chosen, title)) {
      msgBox(NotReadWholeText(*chosen), mb::OkOnly | mb::Exclamation, QString(), this);
    } else if (SaveText(*chosen)) {
      setWindowTitle(*chosen);
      // The file holds this text now.
      loadLoss_.clear();
      saved = true;
    }
  }
  if (QDir::currentPath() != before) QDir::setCurrent(before);
  return saved;
}

bool frmShowText::SaveText(const QString &path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblSaving->show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  lastError_.clear();
  const int format = TextFormatFromExtension(path);
  const bool saved = format == textformat::Xml ? saveXmlFile(path) : TextControl1->save(path, format);
  lblSaving->hide();
  QApplication::restoreOverrideCursor();
  if (!saved) {
    // Still altered: leaving asks again.
    ReportFileError(path, false, lastError_);
    return false;
  }
  TextControl1->setDataChanged(false);
  TextAltered = false;
  return true;
}

void frmShowText::InfoOnFile() {
  const Host &h = Host::current();
  const QString title = windowTitle();
  // The version is the one the main window's XML file declares: a text of
  // another file has none to tell.
  const QString shown = h.value(QStringLiteral("CurrentFile")).toString();
  const bool sameFile = !title.isEmpty() && !shown.isEmpty() &&
                        QFileInfo(title).absoluteFilePath() == QFileInfo(shown).absoluteFilePath();
  ShowXmlFileInformation(title,
                         sameFile ? std::optional<QString>(h.value(QStringLiteral("XmlVersionInfo")).toString())
                                  : std::nullopt,
                         this);
}

void frmShowText::DirectoryLister() {
  Host &h = Host::current();
  h.ChosenFile.clear();
  h.MarkedFileCount = 0;
  h.FileDialogSaveMode = 0;
  h.FileDialogMode = fdmode::Lister;
  h.setValue(QStringLiteral("ChooserKind"), 9);
  frmMyGetFile chooser(this);
  frmMyGetFile::showModal(chooser);
}

void frmShowText::ExploreFolderOfText() {
  const QString title = windowTitle();
  const qsizetype slash = title.lastIndexOf(QLatin1Char('/'));
  ExploreFolder(slash >= 0 ? title.left(slash) : QDir::currentPath(), this);
}

void frmShowText::FindString() {
  findDialogState().resultStart = -1;
  frmFindString::showFor(findTargetOf(TextControl1), this);
}

void frmShowText::ReplaceStrings() { FindReplaceDialog::run(*TextControl1, this); }

ViewAndPasteForm tagscopeViewAndPasteForm() {
  ViewAndPasteForm form;
  // The plain view first; the notice of a clipboard without text.
  form.firstView = 2;
  // Two views only: the plain text and the formatted text.
  form.views = {2, 1};
  form.viewLabels = {QString(), QStringLiteral("  RTF"), QStringLiteral("  text")};
  form.savesRtfByNameOnly = true;
  form.retrieveKeyOnRetrieve = true;
  form.noTextNotice = QStringLiteral("\r\n( Windows clipboard does not contain text )\r\n");
  form.saveAndAllTypes = true;
  form.placeRole = QStringLiteral("ClipView");
  form.decorate = [](QWidget *window) {
    auto *w = static_cast<ClipboardViewerWindow *>(window);
    // No window of all the clipboard's types here; the clipboard viewer
    // program in its place.
    if (w->cmdAllTypes) w->cmdAllTypes->hide();
    if (w->mnuAllTypes) w->mnuAllTypes->setVisible(false);
    // Light grey around the views, the view's name on white.
    QPalette grey = w->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(grey);
    w->setAutoFillBackground(true);
    if (w->Label1) {
      w->Label1->setAutoFillBackground(true);
      QPalette white = w->Label1->palette();
      white.setColor(QPalette::Window, Qt::white);
      w->Label1->setPalette(white);
      QFont arial(QStringLiteral("Arial"));
      arial.setPointSizeF(10.5);
      w->Label1->setFont(arial);
      w->Label1->setFixedWidth(twipsToPixels(1095));
    }
    for (QBoxLayout *row : w->findChildren<QBoxLayout *>())
      if (row->indexOf(w->cmdRetrieve) >= 0) {
        row->addStretch(1);
        break;
      }
    auto *snipwatch = new QPushButton(QStringLiteral("Clipboard viewer"), w);
    snipwatch->setObjectName(QStringLiteral("cmdSnipwatch"));
    snipwatch->setToolTip(QStringLiteral("Load Clipboard Viewer"));
    snipwatch->setAutoDefault(false);
    for (QBoxLayout *row : w->findChildren<QBoxLayout *>()) {
      const int at = row->indexOf(w->cmdExit);
      if (at >= 0) {
        row->insertWidget(at + 1, snipwatch);
        break;
      }
    }
    QObject::connect(snipwatch, &QPushButton::clicked, w, [] { RunClipboardProgram(); });
    if (QMenuBar *bar = w->findChild<QMenuBar *>()) {
      QAction *viewer = new QAction(QStringLiteral("Clipboard &viewer"), bar);
      viewer->setObjectName(QStringLiteral("mnuSnipwatch"));
      bar->insertAction(w->mnuSaveContents ? w->mnuSaveContents : w->mnuToggle, viewer);
      QObject::connect(viewer, &QAction::triggered, snipwatch, &QPushButton::click);
    }
  };
  return form;
}

void frmShowText::ViewAndPaste() {
  Host::current().setValue(QStringLiteral("PasteTargetCode"), 3);
  ClipboardViewerWindow::showFor(*TextControl1, tagscopeViewAndPasteForm(), this);
}

void frmShowText::keyDown(int &key, int &shift) {
  if (key == 27) {
    key = 0;
    close();
  } else if (key == 114 && shift == 4) {
    key = 0;
    TextControl1->setViewMode(TextControl1->viewMode() == TextControl::NormalView ? TextControl::PageView
                                                                                    : TextControl::NormalView);
  } else if (key == 114 && shift == 2) {
    key = 0;
    TextControl1->setControlChars(!TextControl1->controlChars());
  } else if (key == '4' && shift == 2) {
    key = 0;
    ParagraphDialog::run(*TextControl1, this);
  } else if (key == '5' && shift == 2) {
    key = 0;
    PageSetupDialog::run(*TextControl1, this);
  }
}

void frmShowText::storePlace() {
  if (placeStored_) return;
  placeStored_ = true;
  const TwipsRect place = placementOf(this);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("TextWindow.Top"), place.top);
  h.setSetting(QStringLiteral("TextWindow.Left"), place.left);
  h.setSetting(QStringLiteral("TextWindow.Height"), place.height);
  h.setSetting(QStringLiteral("TextWindow.Width"), place.width);
}

bool frmShowText::mayClose() {
  if (!closeUnasked_ && !askAltered(QStringLiteral("Text has been altered. Close text window nonetheless?")))
    return false;
  storePlace();
  return true;
}

void frmShowText::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmShowText::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

}  // namespace vh::xml

#include "moc_xml_text_window.cpp"
