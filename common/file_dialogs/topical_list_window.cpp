#include "common/file_dialogs/topical_list_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/list_file.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {
namespace {

// The text tool's form (host value "TopicalTextToolForm" 1): its bar starts
// the word processor and names the browser "Net Browser", Ctrl+Y in the
// preview and the note hands the preview's selection to the storage area,
// and the note has strike-through and small capitals on keys of their own.
bool textToolForm() { return Host::current().value(QStringLiteral("TopicalTextToolForm"), 0).toInt() == 1; }
// The file manager's form (host value "TopicalShelverForm" 1).
bool shelverForm() { return Host::current().value(QStringLiteral("TopicalShelverForm"), 0).toInt() == 1; }

// The separator entry of the form in use.
QString separatorText() { return shelverForm() ? topicalShelverSeparatorText() : topicalSeparatorText(); }

// The entries of a list file as the window takes them: "" when read, or
// why the file is no list it can show (the message's first lines).
QString readTopicalEntries(const QString &path, QList<TopicalEntry> *entries, QStringList *trailing) {
  QByteArray raw, bytes;
  QString readError;
  // A file that is there but cannot be read would otherwise show as an
  // empty list, which the close would write over it.
  const QString tooLarge = topicalListSizeProblem(QFileInfo(path).size());
  if (!tooLarge.isEmpty()) return tooLarge;
  bool read = readListFileBytes(path, &raw, &readError) == ListFileStatus::Ok;
  // An editor's "Unicode" form holds the list's characters, two or four
  // bytes each, not a file of another kind.
  if (read && !listBytesAsRead(raw, &bytes)) {
    read = false;
    readError = QStringLiteral("Its characters cannot be read in the form its first bytes announce.");
  }
  if (!read)
    return QStringLiteral("This file cannot be read and is left as it is:") +
           (readError.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + readError);
  if (const QString damage = topicalListDamage(bytes); !damage.isEmpty()) return damage;
  *entries = parseTopicalList(bytes, trailing);
  return QString();
}

// The file manager's list may be any file of the user's, whatever its
// ending; the other programs offer their list files.
QString topicalListFilePattern() { return shelverForm() ? QStringLiteral("*.*") : kListFilePattern; }

// The file manager names its list in the caption.
QString listCaption(const QString &listPath) {
  return (shelverForm() ? QStringLiteral("Topical list:  ") : QString()) + QDir::toNativeSeparators(listPath);
}
// The topical list windows that exist now (modal or beside the main window).
int &openTopicalLists() {
  static int count = 0;
  return count;
}
QPointer<frmTopicalList> &modelessList() {
  static QPointer<frmTopicalList> window;
  return window;
}

// The find box starts from the program's last find string where the
// program keeps one in its settings, else from the window's own last find.
QString lastFindString() {
  const Host &h = Host::current();
  const QString kept = QStringLiteral("TopicalList.LastFindString");
  return h.hasSetting(kept) ? h.setting(kept).toString() : h.value(QStringLiteral("LastFindString")).toString();
}
// The topical list's caller code; the storage area inserts into its note.
constexpr int kTopicalNoteCode = 55;
// The preview's own code, so that what a window called from the preview
// inserts lands there and not in the note.
constexpr int kTopicalPreviewCode = 56;

const QString kListPathRole = QStringLiteral("TopicalList.Path");
const QString kPlaceRole = QStringLiteral("TopicalList");
const QString kNameOnlyRole = QStringLiteral("TopicalList.NameOnly");
const QString kFontNameRole = QStringLiteral("TopicalList.FontName");
const QString kFontSizeRole = QStringLiteral("TopicalList.FontSize");
const QString kMaximisedRole = QStringLiteral("TopicalList.Maximised");
const QString kGridColourRole = QStringLiteral("TopicalList.GridColour");
const QString kButtonColourRole = QStringLiteral("TopicalList.ButtonColour");
const QString kPreviewRole = QStringLiteral("TopicalList.Preview");
const QString kSplitHRole = QStringLiteral("TopicalList.SplitH");
const QString kSplitVRole = QStringLiteral("TopicalList.SplitV");
const QString kBarStepRole = QStringLiteral("TopicalList.BarStep");
const QString kColumnRoles[4] = {QStringLiteral("TopicalList.Column1"), QStringLiteral("TopicalList.Column2"),
                                 QStringLiteral("TopicalList.Column3"), QStringLiteral("TopicalList.Column4")};
const QString kSelectedValue = QStringLiteral("TopicalSelected");
inline constexpr int kTopicalMinWidth = 10308, kTopicalMinHeight = 4000;
// The command bar's colours: a row under the mouse, the bar without a
// button colour, and the exit button's.
inline constexpr long kHoverColour = 0xF7FFFF, kBarColour = 0x9D9493;
inline constexpr long kYellow = 0x00FFFF, kWhite = 0xFFFFFF, kBlack = 0;

QColor colourOf(long value) { return resolveColourValue(value).value_or(QColor(Qt::black)); }

void paintBackground(QWidget *w, long colour) { paintWidgetBackground(w, colour); }

// The list's pictures by number: the desktop theme's where it has them.
QIcon topicalPicture(const QWidget *w, int number) {
  const auto themed = [w](const char *name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(name), w->style()->standardIcon(fallback));
  };
  switch (number) {
    case 2: return w->style()->standardIcon(QStyle::SP_ArrowRight);
    case 3: return w->style()->standardIcon(QStyle::SP_DirIcon);
    case 12: return w->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case 5:
    case 6:
    case 24: return themed("x-office-document", QStyle::SP_FileIcon);
    case 7: return themed("x-office-presentation", QStyle::SP_FileIcon);
    case 8: return themed("x-office-spreadsheet", QStyle::SP_FileIcon);
    case 9: return themed("text-html", QStyle::SP_FileIcon);
    case 11: return themed("application-pdf", QStyle::SP_FileIcon);
    case 14: return themed("audio-x-generic", QStyle::SP_MediaVolume);
    case 15: return themed("image-x-generic", QStyle::SP_FileIcon);
    case 16: return themed("video-x-generic", QStyle::SP_MediaPlay);
    case 23:
    case 25: return themed("x-office-database", QStyle::SP_FileIcon);
    case 26: return themed("application-x-executable", QStyle::SP_ComputerIcon);
    case 27: return themed("emblem-symbolic-link", QStyle::SP_FileLinkIcon);
    case 4:
    case 10:
    case 13:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22: return themed("text-x-generic", QStyle::SP_FileIcon);
    default: return w->style()->standardIcon(QStyle::SP_FileIcon);
  }
}

// The file manager says how to paste what the list put on the clipboard;
// the other programs show the clipboard.
void clipboardFilled() {
  if (shelverForm()) TellPasteFromClipboard();
  else Host::current().showClipboardViewer();
}

// "Copy file reference(s) as ..." : Yes gives folder + name.
bool askPathFirst() {
  const int answer = msgBox(QStringLiteral("Copy file reference(s) as \"Path\" + \"File\" ?\t\r\n\r\nOtherwise reverse order is used."),
                            mb::YesNo | mb::Question);
  return answer == mb::Yes;
}

QString quotedWhenBlank(const QString &path) {
  return path.contains(QLatin1Char(' ')) ? QLatin1Char('"') + path + QLatin1Char('"') : path;
}

// The default paths of the programs the window starts.
const char *const kImageViewer = "C:\\Drive_G\\Varnholt\\VH_Shelver\\PixelGlance\\PixelGlance.exe";
const char *const kSoundPlayer = "C:\\Drive_G\\Varnholt\\VH_Shelver\\ToneCue\\ToneCue.exe";
const char *const kPdfViewer = "C:\\Drive_G\\Varnholt\\Folio_Lens\\Folio_Lens.exe";

const QString kReadInPart = QStringLiteral("The file was read only in part.");

// What a load left out of its file, "" when nothing: a pane's text saved
// back under the file's name would lose it.
QString leftOutOfLoad(const TextControl &box) {
  if (box.loadIncomplete()) return kReadInPart;
  if (box.loadDroppedContent())
    return QStringLiteral("The file holds pictures, embedded objects or characters that this window does not keep.");
  return QString();
}

}  // namespace

frmTopicalList::~frmTopicalList() {
  // A recent-files window, which may be open beside the topical list,
  // never took the note's code from it.
  if (recentMode_ == 0) unregisterTextReceiver(kTopicalNoteCode);
  unregisterTextReceiver(kTopicalPreviewCode);
  --openTopicalLists();
}

frmTopicalList::frmTopicalList(QWidget *parent) : QDialog(parent) {
  Host &host = Host::current();
  setObjectName(QStringLiteral("frmTopicalList"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  menuBar = new QMenuBar(this);
  ApplyMenuFont(menuBar);
  buildMenus();
  if (shelverForm()) shelverMenus();
  ++openTopicalLists();

  buildCommandBar();
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder"), QStringLiteral("File Size"),
                              QStringLiteral("Modified")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { InternalEdit(); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
  ListView1->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column); });
  lvLeftMargin = objectNamed(new QLabel(this), "lvLeftMargin");
  lvLeftMargin->setFixedWidth(twipsToPixels(100));
  lvLeftMargin->setAutoFillBackground(true);
  Label1 = objectNamed(new QLabel(QStringLiteral("Items"), this), "Label1");
  Label2 = objectNamed(new QLabel(this), "Label2");

  rtfTextNote = new TextControl(this);
  rtfTextNote->setObjectName(QStringLiteral("rtfTextNote"));
  rtfTextNote->editor()->installEventFilter(this);
  TXButtonBar2 = objectNamed(new TextButtonBar(this), "TXButtonBar2");
  TXButtonBar2->setTextControl(rtfTextNote);
  TXRuler2 = objectNamed(new TextRuler(this), "TXRuler2");
  TXRuler2->setTextControl(rtfTextNote);

  auto *listPane = new QWidget(this);
  auto *listLayout = new QVBoxLayout(listPane);
  listLayout->setContentsMargins(0, 0, 0, 0);
  auto *counts = new QHBoxLayout;
  counts->addWidget(Label1);
  counts->addWidget(Label2);
  counts->addStretch();
  listLayout->addLayout(counts);
  auto *listRow = new QHBoxLayout;
  listRow->setSpacing(0);
  listRow->addWidget(lvLeftMargin);
  listRow->addWidget(ListView1, 1);
  listLayout->addLayout(listRow, 1);
  auto *notePane = new QWidget(this);
  auto *noteLayout = new QVBoxLayout(notePane);
  noteLayout->setContentsMargins(0, 0, 0, 0);
  noteLayout->setSpacing(0);
  noteLayout->addWidget(TXButtonBar2);
  noteLayout->addWidget(TXRuler2);
  noteLayout->addWidget(rtfTextNote, 1);
  imgSplitH = objectNamed(new QSplitter(Qt::Vertical, this), "imgSplitH");
  imgSplitH->setChildrenCollapsible(false);
  imgSplitH->addWidget(listPane);
  imgSplitH->addWidget(notePane);
  imgSplitH->setStretchFactor(0, 3);
  imgSplitH->setStretchFactor(1, 1);

  buildPreview();
  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->setChildrenCollapsible(false);
  imgSplitV->addWidget(imgSplitH);
  imgSplitV->addWidget(PreviewFrame);
  // A divider dragged too near an edge goes back where it was.
  for (QSplitter *s : {imgSplitH, imgSplitV}) {
    connect(s, &QSplitter::splitterMoved, this, [this, s](int pos, int) {
      const int room = s->orientation() == Qt::Vertical ? s->height() : s->width();
      if (pos < kSplitterMargin || pos > room - kSplitterMargin) {
        restoreSplitters(false);
        return;
      }
      keepSplitters();
    });
  }

  auto *buttons = new QHBoxLayout;
  buildButtons(buttons);
  auto *barPane = new QVBoxLayout;
  barPane->setSpacing(0);
  barPane->addWidget(lblListBar);
  barPane->addWidget(iGridListBar, 1);
  auto *body = new QHBoxLayout;
  body->addLayout(barPane);
  body->addWidget(imgSplitV, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(buttons);
  layout->addLayout(body, 1);

  setMinimumSize(twipsToPixels(kTopicalMinWidth), twipsToPixels(kTopicalMinHeight));
  restoreWindowPlacement(this, kPlaceRole, host.mainWindow());
  ApplyWindowStyle(this);
  ApplyButtonColour();

  // The list font and colour of the settings.
  QFont listFont = ListView1->font();
  if (const QString name = host.setting(kFontNameRole).toString(); !name.isEmpty()) listFont.setFamily(name);
  if (const int size = host.setting(kFontSizeRole, 0).toInt(); size > 0) listFont.setPointSize(size);
  ListView1->setFont(listFont);
  if (const long colour = host.setting(kGridColourRole, 0).toLongLong(); colour > 0) {
    paintBackground(ListView1, colour);
    paintBackground(lvLeftMargin, colour);
  }
  rtfTextNote->setZoomFactor(120);
  const int zoom = host.setting(QStringLiteral("DefaultZoom"), 0).toInt();
  TXTextControl1->setZoomFactor(zoom >= 10 ? zoom : 100);

  recentMode_ = std::clamp(host.value(QStringLiteral("TopicalRecentMode"), 0).toInt(), 0, 2);
  if (recentMode_ != 0) {
    // The recent rows fill the window: no list file, note or preview.
    setWindowTitle(QStringLiteral("Recent files/folders"));
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imgSplitH->widget(1)->hide();
    PreviewFrame->hide();
    lvLeftMargin->hide();
    FillRecentList();
    int remembered = std::max(host.keptValue(QStringLiteral("TopicalRecentSelected"), 0).toInt(), 0);
    const QString addPath = host.value(QStringLiteral("TopicalRecentAdd")).toString();
    if (!addPath.isEmpty() && AddRecentEntry(addPath)) remembered = int(entries_.size()) - 1;
    // The remembered or added row stays selected through the sorting.
    const TopicalEntry *chosen = remembered < entries_.size() ? &entries_[remembered] : nullptr;
    const QString chosenPath = chosen ? chosen->path() : QString();
    sortRecentRows();
    int at = 0;
    for (int i = 0; i < entries_.size(); ++i)
      if (entries_[i].path() == chosenPath) at = i;
    selectRow(at);
    ApplyColumnWidths();
    ListView1->setFocus();
    return;
  }
  // The storage area inserts into the note.
  registerTextReceiver(kTopicalNoteCode, [this] { return TextReceiver{rtfTextNote, {}}; });
  listPath_ = host.keptValue(kListPathRole).toString();
  // Without a list of the user's choosing the list still has a file, so
  // that what is added to it is there at the next opening.
  if (listPath_.isEmpty()) listPath_ = topicalDefaultListPath();
  ReadListFile();
  int remembered = std::max(host.keptValue(kSelectedValue, 0).toInt(), 0);
  if (host.value(QStringLiteral("TopicalAddFlag"), 0).toInt() == 1) {
    const TopicalAddResult added =
        addTopicalPaths(entries_, host.value(QStringLiteral("TopicalAddPaths")).toStringList(), remembered);
    for (const QString &path : added.alreadyListed)
      msgBox(QStringLiteral("This file is already in list:\r\n\r\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\t\r\n"),
             mb::OkOnly | mb::Critical);
    for (const QString &path : added.unlistable) {
      const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
      msgBox(topicalEntryProblem({path.mid(slash + 1), path.left(slash + 1)}) + QStringLiteral("\r\n\r\n") +
                 QDir::toNativeSeparators(path),
             mb::OkOnly | mb::Exclamation);
    }
    if (added.added > 0) changed_ = true;
    remembered = added.selected;
    fillList();
  } else if (const QString folder = host.value(QStringLiteral("TopicalAddFolder")).toString(); !folder.isEmpty()) {
    const TopicalAddResult added = addTopicalFolder(entries_, folder, remembered);
    if (!added.alreadyListed.isEmpty())
      msgBox(QStringLiteral("This file is already in list:\r\n\r\n") + QDir::toNativeSeparators(folder) +
                 QStringLiteral("\t\r\n"),
             mb::OkOnly | mb::Critical);
    if (!added.unlistable.isEmpty())
      msgBox(topicalEntryProblem(topicalFolderEntry(folder)) + QStringLiteral("\r\n\r\n") +
                 QDir::toNativeSeparators(folder),
             mb::OkOnly | mb::Exclamation);
    if (added.added > 0) changed_ = true;
    remembered = added.selected;
    fillList();
  }
  selectRow(remembered);
  ApplyColumnWidths();
  applyPreviewShown();
  ListView1->setFocus();
}

void frmTopicalList::buildMenus() {
  const auto add = [this](QMenu *menu, const QString &caption, const QKeySequence &key, void (frmTopicalList::*slot)()) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  const auto run = [this](QMenu *menu, const QString &caption, const QKeySequence &key, std::function<void()> what) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, std::move(what));
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuGetList = add(file, QStringLiteral("&Get list file"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmTopicalList::GetListFile);
  mnuSaveList = add(file, QStringLiteral("&Save list file"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmTopicalList::SaveListFileAs);
  file->addSeparator();
  add(file, QStringLiteral("&Info on current file"), QKeySequence(Qt::CTRL | Qt::Key_I), &frmTopicalList::InfoOnCurrentFile);
  mnuDirectoryLister = run(file, QStringLiteral("&Directory lister"), QKeySequence(Qt::CTRL | Qt::Key_F2),
                           [this] { directoryListerOnEntry(); });
  run(file, QStringLiteral("&Find file on disk"), QKeySequence(Qt::Key_F4), [this] { findFileOnDisk(); });
  mnuRecycleBin = run(file, QStringLiteral("Recycle &Bin"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { ShowRecycleBin(this); });
  file->addSeparator();
  mnuExitWithoutSaving = add(file, QStringLiteral("Exit &without saving contents"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), &frmTopicalList::ExitWithoutSaving);
  mnuExit = run(file, QStringLiteral("E&xit"), QKeySequence(), [this] { reject(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuInternalEdit = add(edit, QStringLiteral("&Internal edit"), QKeySequence(Qt::Key_F5), &frmTopicalList::InternalEdit);
  mnuExternalEdit = add(edit, QStringLiteral("&External edit"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmTopicalList::ExternalEdit);
  mnuViewFile = add(edit, QStringLiteral("&View file before loading"), QKeySequence(Qt::CTRL | Qt::Key_F8), &frmTopicalList::ViewFile);
  edit->addSeparator();
  mnuEditEntry = add(edit, QStringLiteral("Edit &grid entry"), QKeySequence(Qt::Key_F2), &frmTopicalList::EditEntry);
  mnuNewEntry = add(edit, QStringLiteral("&New entry"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmTopicalList::NewEntry);
  mnuDuplicate = add(edit, QStringLiteral("D&uplicate entry"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &frmTopicalList::DuplicateEntry);
  edit->addSeparator();
  mnuClipOne = add(edit, QStringLiteral("Item to clip&board"), QKeySequence(Qt::CTRL | Qt::Key_B), &frmTopicalList::ItemToClipboard);
  mnuClipAll = add(edit, QStringLiteral("&List to clipboard"), QKeySequence(Qt::CTRL | Qt::Key_L), &frmTopicalList::ListToClipboard);
  edit->addSeparator();
  mnuRemove = add(edit, QStringLiteral("&Remove item"), QKeySequence(Qt::CTRL | Qt::Key_R), &frmTopicalList::RemoveSelectedEntry);
  mnuRemoveAll = add(edit, QStringLiteral("Remove &all"), QKeySequence(), &frmTopicalList::RemoveAll);

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuFilePreview = add(view, QStringLiteral("Show file pre&view"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5),
                       &frmTopicalList::AskFilePreview);
  mnuToggleNote = add(view, QStringLiteral("To&ggle list view / text note"), QKeySequence(Qt::CTRL | Qt::Key_G),
                      &frmTopicalList::ToggleListAndNote);
  mnuFontSize = add(view, QStringLiteral("&Font name and size"), QKeySequence(), &frmTopicalList::FontNameAndSize);
  mnuButtonColour = add(view, QStringLiteral("&Button colour"), QKeySequence(), &frmTopicalList::ChooseButtonColour);
  mnuGridColour = add(view, QStringLiteral("Grid colo&ur"), QKeySequence(), &frmTopicalList::ChooseGridColour);
  mnuSeparator = add(view, QStringLiteral("Separat&or"), QKeySequence(), &frmTopicalList::AppendSeparator);
  mnuToggleFileFolder = add(view, QStringLiteral("Toggle file/folder"), QKeySequence(Qt::CTRL | Qt::Key_F7),
                            &frmTopicalList::ToggleFileFolder);
  mnuResetDivision = add(view, QStringLiteral("R&eset division of screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7),
                         &frmTopicalList::ResetDivision);
  // The text tool's list takes 9.5 tenths of the main window.
  if (textToolForm())
    run(view, QStringLiteral("&Centre window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
        [this] { CentreFormOnMainAtShare(this, 0.95); });
  else
    run(view, QStringLiteral("Centre scree&n"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { CentreFormOnMain(this, 1); });
  // The program's own windows; a program without one says so.
  mnuWallpaper = run(view, QStringLiteral("&Wallpaper"), QKeySequence(Qt::Key_F7), [] { Host::current().showWallpaper(); });
  mnuTimeAndDate = run(view, QStringLiteral("&Time and date"), QKeySequence(Qt::Key_F11), [] { Host::current().showClock(); });
  mnuCalendar = run(view, QStringLiteral("Show &calendar"), QKeySequence(Qt::SHIFT | Qt::Key_F11), [this] {
    Host::current().DialogResult = 0;
    frmDateType::showModal(this);
  });
  mnuWebsites = run(view, QStringLiteral("&Websites with custom browser"), QKeySequence(Qt::CTRL | Qt::Key_W), [] {
    const QString kept = QDir::currentPath();
    Host::current().showWebsiteList();
    QDir::setCurrent(kept);
  });
  run(view, QStringLiteral("Move to &left    ( Ctrl-Alt-L )"), QKeySequence(), [this] {
    if (QWidget *main = Host::current().mainWindow()) DockFormLeftOfMain(main, this, 1);
  });
  run(view, QStringLiteral("Move to &right    ( Ctrl-Alt-R )"), QKeySequence(), [this] {
    if (QWidget *main = Host::current().mainWindow()) DockFormRightOfMain(main, this, 1);
  });
  QMenu *programs = menuBar->addMenu(QStringLiteral("&Programs"));
  mnuYourProgram = add(programs, QStringLiteral("&Load your program"), QKeySequence(Qt::Key_F9), &frmTopicalList::LoadYourProgram);
  run(programs, QStringLiteral("&Small Explorer"), QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { smallExplorerOnEntry(); });
  run(programs, QStringLiteral("&Windows Explorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { explorerOnEntry(); });
  // The office programs start without a file.
  const auto office = [&](const QString &caption, const QKeySequence &key, const char *program) {
    return run(programs, caption, key, [program] { StartOfficeProgram(QLatin1String(program), QString()); });
  };
  mnuWord = office(QStringLiteral("&Word"), QKeySequence(Qt::Key_F8), "WINWORD.EXE");
  mnuPowerPoint = office(QStringLiteral("&Powerpoint"), QKeySequence(Qt::CTRL | Qt::Key_T), "POWERPNT.EXE");
  mnuExcel = office(QStringLiteral("Ex&cel"), QKeySequence(Qt::CTRL | Qt::Key_E), "EXCEL.EXE");

  // The list's pop-up menu: each entry the command of its name.
  mnuPopupMenu = new QMenu(this);
  mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
  const auto popup = [this](const QString &caption, QAction *command) {
    connect(mnuPopupMenu->addAction(caption), &QAction::triggered, command, &QAction::trigger);
  };
  popup(QStringLiteral("Internal edit"), mnuInternalEdit);
  popup(QStringLiteral("External edit"), mnuExternalEdit);
  popup(QStringLiteral("View file"), mnuViewFile);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Get list"), mnuGetList);
  popup(QStringLiteral("Save list"), mnuSaveList);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Remove item"), mnuRemove);
  popup(QStringLiteral("Remove all"), mnuRemoveAll);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Word"), mnuWord);
  popup(QStringLiteral("Excel"), mnuExcel);
  popup(QStringLiteral("Powerpoint"), mnuPowerPoint);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Exit this level"), mnuExit);
}

void frmTopicalList::buildButtons(QHBoxLayout *buttons) {
  const auto button = [&](const char *name, const QString &tip, QStyle::StandardPixmap picture, auto runIt) {
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(picture));
    b->setAutoRaise(true);
    b->setAutoFillBackground(true);
    connect(b, &QToolButton::clicked, this, runIt);
    buttons->addWidget(b);
    return b;
  };
  const auto command = [](QAction *a) { return [a] { a->trigger(); }; };
  cmdLoad = button("cmdLoad", QStringLiteral("Get list file"), QStyle::SP_DialogOpenButton, command(mnuGetList));
  cmdSave = button("cmdSave", QStringLiteral("Save list file"), QStyle::SP_DialogSaveButton, command(mnuSaveList));
  cmdUpArrow = button("cmdUpArrow", QStringLiteral("Move item up in grid"), QStyle::SP_ArrowUp,
                      [this] { MoveItemUp(selectedRow() + 1); });
  cmdDownArrow = button("cmdDownArrow", QStringLiteral("Move item down in grid"), QStyle::SP_ArrowDown,
                        [this] { MoveItemDown(); });
  cmdInternalEdit = button("cmdInternalEdit", QStringLiteral("Internal edit"), QStyle::SP_FileDialogContentsView,
                           command(mnuInternalEdit));
  cmdExternalEdit = button("cmdExternalEdit", QStringLiteral("External edit"), QStyle::SP_FileDialogDetailedView,
                           command(mnuExternalEdit));
  cmdViewFile = button("cmdViewFile", QStringLiteral("View file before loading"), QStyle::SP_FileDialogInfoView,
                       command(mnuViewFile));
  cmdFileFolder = button("cmdFileFolder", QStringLiteral("Toggle file/folder"), QStyle::SP_FileDialogListView,
                         command(mnuToggleFileFolder));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Windows Explorer"), QStyle::SP_DirOpenIcon,
                       [this] { explorerOnEntry(); });
  cmdCalendar = button("cmdCalendar", QStringLiteral("Show calendar"), QStyle::SP_FileDialogStart, command(mnuCalendar));
  cmdYourProgram = button("cmdYourProgram", QStringLiteral("Load your program"), QStyle::SP_ComputerIcon,
                          command(mnuYourProgram));
  cmdFindFile = button("cmdFindFile", QStringLiteral("Find file on disk"), QStyle::SP_FileDialogToParent,
                       [this] { findFileOnDisk(); });
  cmdClock = button("cmdClock", QStringLiteral("Time and date"), QStyle::SP_BrowserReload, command(mnuTimeAndDate));
  cmdInfo = button("cmdInfo", QStringLiteral("Info on current file"), QStyle::SP_MessageBoxInformation,
                   [this] { InfoOnCurrentFile(); });
  cmdWebsites = button("cmdWebsites", QStringLiteral("Websites"), QStyle::SP_DriveNetIcon, command(mnuWebsites));
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre screen"), QStyle::SP_TitleBarNormalButton,
                             [this] { CentreFormOnMain(this, 1); });
  cmdResetSplitter = button("cmdResetSplitter", QStringLiteral("Reset division of screen"),
                            QStyle::SP_ToolBarVerticalExtensionButton, command(mnuResetDivision));
  if (shelverForm()) {
    // The file manager's bar: the list is opened from the menu; the bar
    // finds, removes, and reaches the programs and the sets of files.
    for (QToolButton *b : {cmdLoad, cmdViewFile, cmdExplorer, cmdCalendar}) b->hide();
    cmdInternalEdit->setToolTip(QStringLiteral("View current file"));
    cmdExternalEdit->setToolTip(QStringLiteral("Choose program"));
    cmdSave->setToolTip(QStringLiteral("Save list as ..."));
    cmdFind = button("cmdFind", QStringLiteral("Find item in list"), QStyle::SP_FileDialogContentsView,
                     [this] { FindInList(); });
    cmdRemoveItem = button("cmdRemoveItem", QStringLiteral("Remove item(s)"), QStyle::SP_TrashIcon, command(mnuRemove));
    cmdCustomPrograms = button("cmdCustomPrograms", QStringLiteral("Custom programs"), QStyle::SP_DesktopIcon,
                               command(mnuCustomPrograms));
    cmdSetsOfFiles = button("cmdSetsOfFiles", QStringLiteral("Show sets of files"), QStyle::SP_FileDialogNewFolder,
                            command(mnuSetsOfFiles));
  }
  buttons->addStretch();
  if (shelverForm())
    cmdExitToFolder = button("cmdExitToFolder", QStringLiteral("Exit to path of current file"), QStyle::SP_ArrowBack,
                             command(mnuExitToPath));
  cmdExit = button("cmdExit", QStringLiteral("Close this window"), QStyle::SP_DialogCloseButton, command(mnuExit));
}

void frmTopicalList::buildCommandBar() {
  Host &host = Host::current();
  lblListBar = objectNamed(new QLabel(this), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  iGridListBar = objectNamed(new QListWidget(this), "iGridListBar");
  const QStyle::StandardPixmap pictures[12] = {
      QStyle::SP_DirOpenIcon,      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
      QStyle::SP_FileDialogStart,  QStyle::SP_FileIcon,               QStyle::SP_DirHomeIcon,
      QStyle::SP_DriveNetIcon,     QStyle::SP_FileDialogInfoView,     QStyle::SP_FileDialogToParent,
      QStyle::SP_DriveDVDIcon,     QStyle::SP_DesktopIcon,            QStyle::SP_DialogCloseButton};
  const char *captions[12] = {"Small Explorer", "Directory Lister", "File Preview", "Show two months",
                              "Text Tool",      "Windows Explorer", "Your Browser", "Find Text",
                              "Find Files",     "Folio Lens",       "Desktop",      "Exit"};
  iGridListBar->setIconSize(QSize(32, 32));
  iGridListBar->setViewMode(QListView::ListMode);
  // A caption too long for the bar's width goes on in a second line of its
  // row, whole, rather than being cut.
  iGridListBar->setWordWrap(true);
  iGridListBar->setTextElideMode(Qt::ElideNone);
  if (textToolForm()) {
    captions[4] = "Word Processor";
    captions[6] = "Net Browser";
  }
  // The file manager's bar has ten rows of its own.
  const QStyle::StandardPixmap shelverPictures[10] = {
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogOpenButton,
      QStyle::SP_DirOpenIcon,            QStyle::SP_FileIcon,               QStyle::SP_FileDialogInfoView,
      QStyle::SP_DirHomeIcon,            QStyle::SP_DriveNetIcon,           QStyle::SP_DesktopIcon,
      QStyle::SP_DialogCloseButton};
  const char *shelverCaptions[10] = {"Text Preview", "Show two months", "Open List",   "Browse Files",
                                     "Word Processor", "Text Tool",     "Windows Explorer", "Your Browser",
                                     "Desktop",      "Exit this level"};
  const bool shelver = shelverForm();
  for (int i = 0; i < (shelver ? 10 : 12); ++i) {
    auto *item = new QListWidgetItem(style()->standardIcon(shelver ? shelverPictures[i] : pictures[i]),
                                     QLatin1String(shelver ? shelverCaptions[i] : captions[i]), iGridListBar);
    item->setSizeHint(QSize(0, 64));
  }
  QFont barFont = iGridListBar->font();
  if (const QString name = host.setting(QStringLiteral("TopicalList.BarFontName")).toString(); !name.isEmpty())
    barFont.setFamily(name);
  if (const int size = host.setting(QStringLiteral("TopicalList.BarFontSize"), 0).toInt(); size > 0)
    barFont.setPointSize(size);
  barFont.setBold(host.setting(QStringLiteral("TopicalList.BarFontBold"), 0).toInt() != 0);
  iGridListBar->setFont(barFont);
  iGridListBar->setMouseTracking(true);
  iGridListBar->viewport()->installEventFilter(this);
  iGridListBar->installEventFilter(this);
  const QString handCursor = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
  iGridListBar->viewport()->setCursor(QFileInfo(handCursor).isFile() ? QCursor(QPixmap(handCursor))
                                                                     : QCursor(Qt::OpenHandCursor));
  connect(iGridListBar, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) { hoverBarRow(item); });
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });
  hoverBarRow(nullptr);
  // The file manager keeps the bar's own width step; the other programs'
  // bars follow their main window's.
  const QString stepRole = shelverForm() ? kBarStepRole : QStringLiteral("MainCommandBar.Step");
  applyBarWidth(topicalMainBarWidthTwips(host.setting(stepRole, 0).toInt(), pixelsToTwips(146)));
  iGridListBar->setCurrentRow(0);
}

void frmTopicalList::buildPreview() {
  PreviewFrame = objectNamed(new QFrame(this), "PreviewFrame");
  PreviewFrame->setFrameShape(QFrame::StyledPanel);
  TXTextControl1 = new TextControl(PreviewFrame);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->editor()->installEventFilter(this);
  TXButtonBar1 = objectNamed(new TextButtonBar(PreviewFrame), "TXButtonBar1");
  TXButtonBar1->setTextControl(TXTextControl1);
  txtFind = objectNamed(new QLineEdit(PreviewFrame), "txtFind");
  txtFind->installEventFilter(this);
  txtFind->setText(lastFindString());
  const auto button = [this](const char *name, const QString &tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QPushButton(style()->standardIcon(picture), QString(), PreviewFrame), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  cmdTXSaveAs = button("cmdTXSaveAs", QStringLiteral("Save text as"), QStyle::SP_DialogSaveButton);
  cmdTXSelectAll = button("cmdTXSelectAll", QStringLiteral("Select all"), QStyle::SP_DialogApplyButton);
  cmdTXFind = button("cmdTXFind", QStringLiteral("Find string"), QStyle::SP_FileDialogContentsView);
  cmdTXCumClip = button("cmdTXCumClip", QStringLiteral("Selection to storage area"), QStyle::SP_DriveFDIcon);
  cmdTXPaste = button("cmdTXPaste", QStringLiteral("Paste"), QStyle::SP_ArrowDown);
  cmdTXDelete = button("cmdTXDelete", QStringLiteral("Delete"), QStyle::SP_TrashIcon);
  cmdTXCut = button("cmdTXCut", QStringLiteral("Cut"), QStyle::SP_DialogDiscardButton);
  cmdTXCopy = button("cmdTXCopy", QStringLiteral("Copy"), QStyle::SP_FileLinkIcon);
  cmdTXFont = button("cmdTXFont", QStringLiteral("Font"), QStyle::SP_FileDialogDetailedView);
  // Each button lets pending events run first, then acts on the preview.
  const auto onPreview = [this](QPushButton *b, std::function<void(TextControl &)> act) {
    connect(b, &QPushButton::clicked, this, [this, act] {
      QApplication::processEvents();
      TXTextControl1->setFocus();
      act(*TXTextControl1);
    });
  };
  onPreview(cmdTXCopy, [](TextControl &t) { t.copy(); });
  onPreview(cmdTXCut, [](TextControl &t) { t.cut(); });
  onPreview(cmdTXPaste, [](TextControl &t) { t.paste(); });
  onPreview(cmdTXDelete, [](TextControl &t) { t.setSelText(QString()); });
  onPreview(cmdTXSelectAll, [](TextControl &t) { t.selectAll(); });
  onPreview(cmdTXFont, [this](TextControl &t) { FontDialog::run(t, this); });
  connect(cmdTXFind, &QPushButton::clicked, this, &frmTopicalList::FindInPreview);
  connect(cmdTXCumClip, &QPushButton::clicked, this, &frmTopicalList::SendPreviewToStorage);
  connect(cmdTXSaveAs, &QPushButton::clicked, this, &frmTopicalList::SavePreviewAs);
  auto *row = new QHBoxLayout;
  row->addWidget(txtFind, 1);
  for (QPushButton *b : {cmdTXFind, cmdTXSelectAll, cmdTXCopy, cmdTXCut, cmdTXPaste, cmdTXDelete, cmdTXFont,
                         cmdTXCumClip, cmdTXSaveAs})
    row->addWidget(b);
  auto *layout = new QVBoxLayout(PreviewFrame);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(row);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXTextControl1, 1);
}

void frmTopicalList::shelverMenus() {
  // The file manager's captions and keys for the shared commands; keys the
  // shared form gives elsewhere move first, so none is taken twice.
  const auto recaption = [](QAction *a, const QString &caption, const QKeySequence &key) {
    a->setText(caption);
    a->setShortcut(key);
  };
  mnuRecycleBin->setText(QStringLiteral("Rec&ycle Bin    ( Alt-R )"));
  mnuRecycleBin->setShortcut(QKeySequence());
  mnuCalendar->setShortcut(QKeySequence());
  mnuViewFile->setShortcut(QKeySequence());
  mnuDirectoryLister->setShortcut(QKeySequence());
  recaption(mnuPowerPoint, QStringLiteral("Powerpoin&t"), QKeySequence(Qt::SHIFT | Qt::Key_F8));
  recaption(mnuExcel, QStringLiteral("&Excel"), QKeySequence(Qt::CTRL | Qt::Key_F8));
  recaption(mnuWord, QStringLiteral("Wor&d"), QKeySequence(Qt::Key_F8));
  recaption(mnuGetList, QStringLiteral("&Open list"), QKeySequence(Qt::CTRL | Qt::Key_O));
  recaption(mnuSaveList, QStringLiteral("&Save list as ..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  recaption(mnuDirectoryLister, QStringLiteral("&Browse files"), QKeySequence(Qt::CTRL | Qt::Key_F5));
  recaption(mnuExternalEdit, QStringLiteral("&Choose program"), QKeySequence(Qt::ALT | Qt::Key_Backspace));
  recaption(mnuInternalEdit, QStringLiteral("&View current file"), QKeySequence(Qt::Key_F5));
  recaption(mnuClipOne, QStringLiteral("Item(s) to clip&board"), QKeySequence(Qt::CTRL | Qt::Key_B));
  recaption(mnuRemove, QStringLiteral("&Remove item(s)"), QKeySequence(Qt::CTRL | Qt::Key_R));
  recaption(mnuButtonColour, QStringLiteral("Set b&utton colour"), QKeySequence());
  recaption(mnuGridColour, QStringLiteral("&Grid colour"), QKeySequence());
  recaption(mnuSeparator, QStringLiteral("Separa&tor"), QKeySequence(Qt::CTRL | Qt::Key_T));
  recaption(mnuToggleFileFolder, QStringLiteral("T&oggle file/folder"), QKeySequence(Qt::CTRL | Qt::Key_F7));
  recaption(mnuTimeAndDate, QStringLiteral("Ti&me and date"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
  recaption(mnuWebsites, QStringLiteral("Websites with &custom browser"), QKeySequence(Qt::CTRL | Qt::Key_W));
  recaption(mnuExit, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  for (QAction *a : menuBar->actions()) {
    QMenu *menu = a->menu();
    if (!menu) continue;
    for (QAction *item : menu->actions()) {
      if (item->text() == QLatin1String("&Small Explorer")) item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1));
      if (item->text() == QLatin1String("&Windows Explorer")) item->setText(QStringLiteral("Windows E&xplorer"));
      if (item->text() == QLatin1String("&Find file on disk")) item->setText(QStringLiteral("Find file on &disk"));
    }
  }
  mnuCalendar->setVisible(false);
  mnuViewFile->setVisible(false);
  QMenu *file = qobject_cast<QMenu *>(mnuExit->parent());
  QMenu *edit = qobject_cast<QMenu *>(mnuRemove->parent());
  QMenu *view = qobject_cast<QMenu *>(mnuSeparator->parent());
  const auto before = [this](QMenu *menu, QAction *at, const QString &caption, const QKeySequence &key,
                             void (frmTopicalList::*slot)()) {
    auto *a = new QAction(caption, menu);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    menu->insertAction(at, a);
    return a;
  };
  mnuCleanUpRecent = before(file, mnuExitWithoutSaving, QStringLiteral("Clean &up recent files list"), QKeySequence(),
                            &frmTopicalList::CleanUpRecentList);
  mnuExitToPath = before(file, mnuExitWithoutSaving, QStringLiteral("Exit to &path of current file"),
                         QKeySequence(Qt::Key_F3), &frmTopicalList::ExitToPathOfCurrentFile);
  mnuInfoOnList = before(file, mnuSaveList, QStringLiteral("Info on &current list / notes file"), QKeySequence(),
                         &frmTopicalList::InfoOnListAndNotes);
  for (QAction *item : file->actions())
    if (item->text() == QLatin1String("Find file on &disk")) {
      mnuFindInList = before(file, item, QStringLiteral("&Find item in list"), QKeySequence(Qt::CTRL | Qt::Key_F),
                             &frmTopicalList::FindInList);
      break;
    }
  mnuEnterFolder = before(edit, mnuEditEntry, QStringLiteral("Enter folder &into list"), QKeySequence(),
                          &frmTopicalList::EnterFolderIntoList);
  edit->addSeparator();
  mnuRemoveChecked = before(edit, nullptr, QStringLiteral("Remove chec&ked items"), QKeySequence(),
                            &frmTopicalList::RemoveCheckedItems);
  mnuRemoveChecks = before(edit, nullptr, QStringLiteral("Re&move checks in items of list"), QKeySequence(),
                           &frmTopicalList::RemoveChecks);
  mnuRemoveNoConfirm = before(edit, nullptr, QStringLiteral("Remove one item, no con&firm"),
                              QKeySequence(Qt::SHIFT | Qt::Key_Delete), &frmTopicalList::RemoveOneItemNoConfirm);
  // The program's own window of sets of files, where it has one.
  const auto shared = [](const char *name) {
    Host &host = Host::current();
    if (!host.showSharedWindow(QLatin1String(name))) host.showOptionUnavailable();
  };
  mnuSetsOfFiles = new QAction(QStringLiteral("&Show sets of files"), view);
  mnuSetsOfFiles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  connect(mnuSetsOfFiles, &QAction::triggered, this, [shared] { shared("SetsOfFiles"); });
  view->addAction(mnuSetsOfFiles);
  QMenu *programs = qobject_cast<QMenu *>(mnuYourProgram->parent());
  mnuCustomPrograms = new QAction(QStringLiteral("Custom &programs"), programs);
  mnuCustomPrograms->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
  connect(mnuCustomPrograms, &QAction::triggered, this, [] { Host::current().showCustomPrograms(); });
  programs->insertAction(programs->actions().value(1), mnuCustomPrograms);
  mnuHelp = menuBar->addAction(QStringLiteral("&Help"));
  connect(mnuHelp, &QAction::triggered, this, [shared] { shared("BriefHelp"); });

  // The file manager's pop-up menu, entry by entry.
  mnuPopupMenu->clear();
  const auto popup = [this](const QString &caption, const std::function<void()> &what) {
    connect(mnuPopupMenu->addAction(caption), &QAction::triggered, this, what);
  };
  const auto command = [](QAction *a) { return [a] { a->trigger(); }; };
  popup(QStringLiteral("View file"), [this] { ViewFile(); });
  popup(QStringLiteral("Edit file"), command(mnuInternalEdit));
  popup(QStringLiteral("Grid entry"), command(mnuEditEntry));
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Get list"), command(mnuGetList));
  popup(QStringLiteral("Save list"), command(mnuSaveList));
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Remove item"), command(mnuRemove));
  popup(QStringLiteral("Remove all"), command(mnuRemoveAll));
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Your program"), command(mnuYourProgram));
  popup(QStringLiteral("Small Explorer"), [this] { smallExplorerOnEntry(); });
  popup(QStringLiteral("Windows Explorer"), [this] { explorerOnEntry(); });
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Word"), command(mnuWord));
  popup(QStringLiteral("Excel"), command(mnuExcel));
  popup(QStringLiteral("Powerpoint"), command(mnuPowerPoint));
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Goto path of file"), [this] { ExitToPathOfCurrentFile(); });
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("Exit this level"), [this] { reject(); });
}

void frmTopicalList::RecentFilesOnly() {
  msgBox(QStringLiteral("Option not available with \"Topical List\"."), mb::OkOnly | mb::Information);
}

bool frmTopicalList::TopicalListOnly() {
  if (recentMode_ == 0) return false;
  msgBox(QStringLiteral("Option not available with \"Recent Files\"."), mb::OkOnly | mb::Information);
  return true;
}

namespace {
// A recent path as a row: the name after the last separator, the folder up
// to and including it.
TopicalEntry recentRowOf(const QString &path) {
  // A separator slot is known by the first four characters of a separator.
  if (path.startsWith(topicalSeparatorText().left(4)) || path.startsWith(topicalShelverSeparatorText().left(4)))
    return {separatorText(), QString()};
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return {path.mid(slash + 1), path.left(slash + 1)};
}
QString recentTimeNow() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm")); }

// The path the window handed back, without the double quotes a path with
// a blank has there.
QString handedBackPath() {
  QString path = Host::current().value(QStringLiteral("SharedFileName")).toString();
  if (path.size() > 1 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    path = path.mid(1, path.size() - 2);
  return path;
}

// The window modally; its DialogResult, emptied for the next caller.
int runTopicalModal(QWidget *parent) {
  Host &host = Host::current();
  host.DialogResult = 0;
  frmTopicalList::showModal(parent);
  const int answer = host.DialogResult;
  host.DialogResult = 0;
  return answer;
}
}  // namespace

QString ShowRecentFilesList(QWidget *parent, QStringList &paths, QStringList &times, int mode,
                            const QString &addPath) {
  if (!addPath.isEmpty() && RefuseWhileTopicalListOpen()) return QString();
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalRecentMode"), mode);
  host.setValue(QStringLiteral("TopicalRecentPaths"), paths);
  host.setValue(QStringLiteral("TopicalRecentTimes"), times);
  host.setValue(QStringLiteral("TopicalRecentAdd"), addPath);
  host.setValue(QStringLiteral("SharedFileName"), QString());
  const int answer = runTopicalModal(parent);
  host.setValue(QStringLiteral("TopicalRecentMode"), 0);
  host.setValue(QStringLiteral("TopicalRecentAdd"), QString());
  if (mode == 1) {
    paths = host.value(QStringLiteral("TopicalRecentPaths")).toStringList();
    times = host.value(QStringLiteral("TopicalRecentTimes")).toStringList();
  }
  host.setValue(QStringLiteral("TopicalRecentPaths"), QStringList());
  host.setValue(QStringLiteral("TopicalRecentTimes"), QStringList());
  return answer == 99 ? handedBackPath() : QString();
}

void frmTopicalList::FillRecentList() {
  Host &host = Host::current();
  const QStringList paths = host.value(QStringLiteral("TopicalRecentPaths")).toStringList();
  const QStringList times = host.value(QStringLiteral("TopicalRecentTimes")).toStringList();
  recentSlots_ = int(paths.size());
  entries_.clear();
  recentTimes_.clear();
  for (int i = 0; i < paths.size(); ++i) {
    if (paths[i].isEmpty()) continue;
    entries_.append(recentRowOf(paths[i]));
    recentTimes_.insert(entries_.last().path(), times.value(i));
  }
  fillList();
}

bool frmTopicalList::AddRecentEntry(const QString &path) {
  for (const TopicalEntry &e : entries_)
    if (e.path() == path) return false;
  int taken = 0;
  for (const TopicalEntry &e : entries_)
    if (!e.path().trimmed().isEmpty()) ++taken;
  if (taken >= recentSlots_) {
    // A full list is said, not passed over in silence.
    msgBox(QStringLiteral("The list of recent files is full (%1 entries); this file was not added:\r\n\r\n")
                   .arg(recentSlots_) +
               QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nRemove entries from the list to make room."),
           mb::OkOnly | mb::Exclamation);
    showExistingFileCount();
    return false;
  }
  entries_.append(recentRowOf(path));
  recentTimes_.insert(entries_.last().path(), recentTimeNow());
  fillList();
  return true;
}

void frmTopicalList::StoreRecentList() {
  keepChecks();
  ListView1->hide();
  QList<TopicalEntry> rows;
  for (const TopicalEntry &e : entries_)
    if (e.name != QLatin1String("- - -")) rows.append(e);
  QStringList paths(recentSlots_), times(recentSlots_);
  // Each slot keeps the time its path was last used; the rows show the
  // files' own times, which are no use times.  A row made here is used now.
  for (int i = 0; i < recentSlots_ && i < rows.size(); ++i) {
    // A separator row, however made, is a separator slot.
    paths[i] = rows[i].isSeparator() ? separatorText() : rows[i].path();
    if (paths[i].isEmpty()) continue;
    times[i] = recentTimes_.value(paths[i], recentTimeNow());
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalRecentPaths"), paths);
  host.setValue(QStringLiteral("TopicalRecentTimes"), times);
}

void frmTopicalList::keepChecks() {
  for (int i = 0; i < entries_.size() && i < ListView1->topLevelItemCount(); ++i)
    entries_[i].checked = ListView1->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void frmTopicalList::ReportCheckedFiles() {
  keepChecks();
  ListView1->hide();
  QString names, paths, details;
  int n = 0;
  for (const TopicalEntry &e : entries_) {
    if (!e.checked || e.name.trimmed().isEmpty()) continue;
    QString folder = QDir::toNativeSeparators(e.folder);
    if (!folder.isEmpty() && !folder.endsWith(QDir::separator())) folder += QDir::separator();
    const QString full = folder + e.name;
    const QFileInfo info(e.path());
    names += e.name + QStringLiteral("\r\n");
    paths += full + QStringLiteral("\r\n");
    details += full + QStringLiteral("  | ") + formatNumber(double(info.size()), QStringLiteral("###,###,###")) +
               QStringLiteral(" | ") + QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) +
               QStringLiteral("\r\n");
    ++n;
  }
  const QString report = QStringLiteral("\r\nNames of [ ") + QString::number(n) + QStringLiteral(" ] files:\r\n\r\n") +
                         names + QStringLiteral("\r\n") + paths + QStringLiteral("\r\n") + details;
  ListView1->show();
  Host::current().showTextReport(windowTitle(), report);
  ListView1->setFocus();
}

void frmTopicalList::removeChecked(const QString &questionEnd) {
  keepChecks();
  const int n = int(std::count_if(entries_.cbegin(), entries_.cend(), [](const TopicalEntry &e) { return e.checked; }));
  if (msgBox(QStringLiteral("Remove [ ") + QString::number(n) + questionEnd, mb::YesNo | mb::Question) != mb::Yes)
    return;
  const int kept = selectedRow();
  for (qsizetype i = entries_.size() - 1; i >= 0; --i)
    if (entries_[i].checked) entries_.removeAt(i);
  fillList();
  selectRow(kept);
  ListView1->setFocus();
}

void frmTopicalList::RemoveCheckedItems() {
  if (recentMode_ == 0) return RecentFilesOnly();
  removeChecked(QStringLiteral(" ] checked items from list?\r\n"));
}

void frmTopicalList::RemoveChecks() {
  if (recentMode_ == 0) return RecentFilesOnly();
  keepChecks();
  const int n = int(std::count_if(entries_.cbegin(), entries_.cend(), [](const TopicalEntry &e) { return e.checked; }));
  if (msgBox(QStringLiteral("Remove [ ") + QString::number(n) + QStringLiteral(" ] checks on items in list?\r\n"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  keepChecks();
}

void frmTopicalList::RemoveOneItemNoConfirm() {
  if (recentMode_ == 0) return RecentFilesOnly();
  const int row = selectedRow();
  if (row < 0) return;
  keepChecks();
  entries_.removeAt(row);
  fillList();
  ListView1->setFocus();
  selectRow(row);
}

void frmTopicalList::CleanUpRecentList() {
  keepChecks();
  int n = 0;
  for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i) {
    if (rowPicture(i) != 12) continue;
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (recentMode_ != 0) item->setCheckState(0, Qt::Checked);
    item->setSelected(true);
    ++n;
  }
  keepChecks();
  msgBox(QStringLiteral("[ ") + QString::number(n) + QStringLiteral(" ] non-existent items checked in list."),
         mb::OkOnly | mb::Information);
}

void frmTopicalList::HeaderClicked(int column) {
  // Only the file manager's topical list answers a header click in its
  // own mode; the other programs' lists take no notice of it.
  if (recentMode_ == 0) {
    if (shelverForm()) RecentFilesOnly();
    return;
  }
  if (entries_.size() < 2) return;
  sortColumn_ = std::clamp(column, 0, 3);
  sortDescending_ = !sortDescending_;
  const int row = selectedRow();
  const QString kept = row >= 0 ? entries_[row].path() : QString();
  sortRecentRows();
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].path() == kept) selectRow(i);
}

void frmTopicalList::sortRecentRows() {
  keepChecks();
  // By the column's text, as the rows show it.
  QList<QPair<QString, TopicalEntry>> keyed;
  for (int i = 0; i < entries_.size(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    keyed.append({item ? item->text(sortColumn_) : QString(), entries_[i]});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [this](const auto &a, const auto &b) {
    const int c = a.first.compare(b.first, Qt::CaseInsensitive);
    return sortDescending_ ? c > 0 : c < 0;
  });
  entries_.clear();
  for (const auto &k : keyed) entries_.append(k.second);
  fillList();
}

void frmTopicalList::ExitToPathOfCurrentFile() {
  const int row = selectedRow();
  if (row < 0 || row >= entries_.size()) return;
  // A separator names no folder: it is a heading.
  QString folder = entries_[row].isSeparator() ? QString() : entries_[row].folder;
  // A drive root keeps its separator; a longer folder loses it.
  if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) &&
      QDir(folder).absolutePath() != QDir::rootPath())
    folder.chop(1);
  Host &host = Host::current();
  // A recent file's folder is handed back even when it is gone: the caller
  // says that it cannot find the folder, where a web address would take
  // the path to the browser.
  const bool recentFolder = recentMode_ == 1 && QDir::isAbsolutePath(folder);
  if (!folder.isEmpty() && (recentFolder || QFileInfo(folder).isDir())) {
    host.setValue(QStringLiteral("TopicalExitFolder"), folder);
    host.setValue(QStringLiteral("SharedFileName"), folder);
    host.DialogResult = 99;
    accept();
    return;
  }
  if (folder.size() < 2) {
    msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n\"") + QDir::toNativeSeparators(folder) +
               QStringLiteral("\"\r\n\r\nIs it just a heading?"),
           mb::OkOnly | mb::Critical);
    return;
  }
  // Any other text is a web address for the browser; the list stays.
  RunUsersBrowser(folder);
}

void frmTopicalList::EnterFolderIntoList() {
  if (TopicalListOnly()) return;
  const QString folder = BrowseForFolderPath(QStringLiteral("Select a folder to enter into list"));
  if (folder.isEmpty()) return;
  const TopicalEntry entry = topicalFolderEntry(folder);
  if (entryRefused(entry)) return;
  entries_.append(entry);
  changed_ = true;
  fillList();
  selectRow(int(entries_.size()) - 1);
  showExistingFileCount();
}

frmTopicalList *frmTopicalList::loaded() { return modelessList().data(); }

bool TopicalListIsOpen() { return openTopicalLists() > 0; }

bool RefuseWhileTopicalListOpen() {
  if (!TopicalListIsOpen()) return false;
  msgBox(QStringLiteral("Please close the Topical List / Recent Files window before adding new information to it."),
         mb::OkOnly | mb::Information);
  return true;
}

frmTopicalList *frmTopicalList::showModeless(QWidget *parent, std::function<void(const QString &)> chosen,
                                             const QString &addFolder) {
  if (frmTopicalList *w = loaded()) {
    if (!addFolder.isEmpty()) {
      RefuseWhileTopicalListOpen();
      return w;
    }
    w->raise();
    w->activateWindow();
    return w;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalAddFlag"), 0);
  host.setValue(QStringLiteral("TopicalAddPaths"), QStringList());
  host.setValue(QStringLiteral("TopicalAddFolder"), addFolder);
  host.DialogResult = 0;
  auto *w = new frmTopicalList(parent);
  host.setValue(QStringLiteral("TopicalAddFolder"), QString());
  w->setAttribute(Qt::WA_DeleteOnClose);
  modelessList() = w;
  connect(w, &QDialog::finished, w, [chosen = std::move(chosen)] {
    Host &h = Host::current();
    const int answer = h.DialogResult;
    h.DialogResult = 0;
    if (answer != 99 || !chosen) return;
    chosen(handedBackPath());
  });
  w->show();
  return w;
}

void frmTopicalList::showModal(QWidget *parent) {
  frmTopicalList window(parent);
  runModal(window);
}

QString ShowTopicalListFor(QWidget *parent, const QStringList &addPaths) {
  // One window a list: a second one would write its rows over the first's.
  if (frmTopicalList *open = frmTopicalList::loaded()) {
    if (!addPaths.isEmpty()) {
      RefuseWhileTopicalListOpen();
    } else {
      open->raise();
      open->activateWindow();
    }
    return QString();
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalAddFlag"), addPaths.isEmpty() ? 0 : 1);
  host.setValue(QStringLiteral("TopicalAddPaths"), addPaths);
  const int answer = runTopicalModal(parent);
  host.setValue(QStringLiteral("TopicalAddFlag"), 0);
  host.setValue(QStringLiteral("TopicalAddPaths"), QStringList());
  return answer == 99 ? handedBackPath() : QString();
}

int frmTopicalList::selectedRow() const {
  QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

void frmTopicalList::selectRow(int row) {
  if (ListView1->topLevelItemCount() == 0) return;
  row = std::clamp(row, 0, ListView1->topLevelItemCount() - 1);
  ListView1->setCurrentItem(ListView1->topLevelItem(row));
}

int frmTopicalList::rowPicture(int row) const {
  QTreeWidgetItem *item = ListView1->topLevelItem(row);
  return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void frmTopicalList::fillList() {
  ListView1->clear();
  QList<QTreeWidgetItem *> rows;
  rows.reserve(entries_.size());
  for (const TopicalEntry &e : entries_) rows.append(makeRow(e));
  ListView1->addTopLevelItems(rows);
  showExistingFileCount();
}

QTreeWidgetItem *frmTopicalList::makeRow(const TopicalEntry &e) {
  auto *item = new QTreeWidgetItem({e.name, QDir::toNativeSeparators(e.folder)});
  if (recentMode_ != 0) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, e.checked ? Qt::Checked : Qt::Unchecked);
    if (e.isSeparator()) return item;
    // A file's own size and time; a folder or a missing file has neither.
    const QFileInfo info(e.path());
    int picture = info.isDir() ? 3 : topicalIconNumber(e.path());
    if (info.isFile()) {
      item->setText(2, formatNumber(double(info.size()), QStringLiteral("###,###,###")));
      item->setText(3, info.lastModified().toString(QStringLiteral("yyyy.MM.dd hh.mm")));
    }
    item->setData(0, Qt::UserRole, picture);
    item->setIcon(0, topicalPicture(this, picture));
    return item;
  }
  int picture = 0;
  switch (topicalKind(e)) {
    case TopicalKind::Heading: picture = 2; break;
    case TopicalKind::Folder: picture = 3; break;
    case TopicalKind::File: {
      picture = topicalIconNumber(e.path());
      const QFileInfo info(e.path());
      if (info.size() > 0) item->setText(2, formatNumber(double(info.size()), QStringLiteral("###,###,###")));
      item->setText(3, shelverForm() ? info.lastModified().toString(QStringLiteral("yyyy.MM.dd hh.mm"))
                                     : QLocale::system().toString(info.lastModified(), QLocale::ShortFormat));
      break;
    }
    case TopicalKind::MissingFile: picture = 12; break;
    // A new entry waiting for its name has the empty entry's picture; a
    // separator has none.
    case TopicalKind::Blank: picture = e.folder.isEmpty() ? 3 : 0; break;
    // The file manager's separator is a heading of its own.
    case TopicalKind::Separator: picture = shelverForm() ? 2 : 0; break;
  }
  item->setData(0, Qt::UserRole, picture);
  if (picture > 0) item->setIcon(0, topicalPicture(this, picture));
  return item;
}

void frmTopicalList::exchangeRows(int upper) {
  entries_.swapItemsAt(upper, upper + 1);
  // The two rows change places as they stand: a long list is not looked up
  // on disk again for the sake of two of its entries.
  ListView1->insertTopLevelItem(upper, ListView1->takeTopLevelItem(upper + 1));
  changed_ = true;
}

void frmTopicalList::insertRow(int row) {
  ListView1->insertTopLevelItem(row, makeRow(entries_[row]));
  showExistingFileCount();
}

void frmTopicalList::renewRow(int row) {
  delete ListView1->takeTopLevelItem(row);
  insertRow(row);
}

void frmTopicalList::showExistingFileCount() {
  int n = 0;
  for (const TopicalEntry &e : entries_)
    if (!e.name.isEmpty() && !e.folder.isEmpty() && QFileInfo(e.path()).isFile()) ++n;
  // The number as the general conversion writes it, with the sign's blank.
  Label2->setText(QLatin1Char(' ') + QString::number(n));
}

void frmTopicalList::ReadListFile() {
  Host &host = Host::current();
  if (listPath_.isEmpty() || !QFileInfo(listPath_).isFile()) {
    QString wanted = listPath_;
    const QString located = wanted.isEmpty() ? QString() : LocateFileOnAnyDrive(wanted);
    if (!located.isEmpty() && QFileInfo(located).isFile()) {
      listPath_ = located;
      host.keepValue(kListPathRole, listPath_);
    }
  }
  unreadable_ = false;
  // A list whose file is not there yet keeps its rows; it is written at
  // the close, with its note.  A pipe, a device or a folder under the
  // list's name is there, and the reader says why it is no list.
  if (QFileInfo::exists(listPath_)) {
    QList<TopicalEntry> read;
    QStringList trailing;
    const QString damage = readTopicalEntries(listPath_, &read, &trailing);
    if (!damage.isEmpty()) {
      msgBox(damage + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(listPath_), mb::OkOnly | mb::Exclamation);
      unreadable_ = true;
      entries_.clear();
      trailingComments_.clear();
    } else {
      entries_ = read;
      trailingComments_ = trailing;
    }
    changed_ = false;
    fillList();
  } else {
    // The rows kept still have their count beside "Items".
    showExistingFileCount();
  }
  setWindowTitle(listCaption(listPath_));
  notePath_ = topicalNotePath(listPath_);
  noteReadFrom_ = notePath_;
  // A list without a note of its own starts with an empty note.
  rtfTextNote->setText(QString());
  noteUnreadable_ = false;
  // A folder of that name is no note either, but nothing can be written
  // there: the close says so when it tries.
  if (QFileInfo::exists(notePath_) && !QFileInfo(notePath_).isDir()) {
    QString problem;
    bool loaded = false;
    if (QFileInfo(notePath_).isFile()) {
      const QMetaObject::Connection heard = connect(
          rtfTextNote, &TextControl::Error, this, [&problem](int, const QString &description) { problem = description; });
      loaded = rtfTextNote->load(notePath_, textformat::Rtf);
      disconnect(heard);
      // A note the pane shows without all its file holds (a picture, an
      // object, a damaged end) would lose the rest when written back.
      if (loaded && problem.isEmpty()) problem = leftOutOfLoad(*rtfTextNote);
    } else {
      // A pipe or a device under the note's name holds no note, and each
      // close would try to write one there.
      problem = notAFileReason();
    }
    // What could not be read (or only in part) would be lost if the note
    // shown here were written over it at the close.
    if (!loaded || !problem.isEmpty()) {
      noteUnreadable_ = true;
      msgBox(QStringLiteral("The notes file cannot be read and is left as it is:\r\n\r\n") +
                 QDir::toNativeSeparators(notePath_) +
                 (problem.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + problem),
             mb::OkOnly | mb::Exclamation);
    }
  }
  rtfTextNote->setDataChanged(false);
}

bool frmTopicalList::SaveListFile() {
  if (listPath_.isEmpty()) return false;
  if (unreadable_) {
    // What the file holds was never shown here; it is replaced only when
    // the user says so.
    const int answer = msgBox(QStringLiteral("The list file could not be read as a list of files:\r\n\r\n") +
                                  QDir::toNativeSeparators(listPath_) +
                                  QStringLiteral("\r\n\r\nWrite the list shown here over it?"),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer != mb::Yes) return false;
    unreadable_ = false;
  }
  QString error;
  if (!writeTopicalListFile(listPath_, entries_, &error, trailingComments_)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical);
    return false;
  }
  changed_ = false;
  return true;
}

bool frmTopicalList::listFileHoldsTheRows() const {
  if (unreadable_ || !QFileInfo(listPath_).isFile()) return false;
  QList<TopicalEntry> onDisk;
  QStringList trailing;
  if (!readTopicalEntries(listPath_, &onDisk, &trailing).isEmpty()) return false;
  if (trailing != trailingComments_ || onDisk.size() != entries_.size()) return false;
  for (qsizetype i = 0; i < onDisk.size(); ++i) {
    const TopicalEntry &a = onDisk[i], &b = entries_[i];
    if (a.name != b.name || a.folder != b.folder || a.comments != b.comments || a.folderLine != b.folderLine)
      return false;
  }
  return true;
}

bool frmTopicalList::writeNote() {
  if (notePath_.isEmpty()) return true;
  // A note left as it was read stays as it is on disk: the pane does not
  // hold everything a rich-text file may (style sheets, lists, objects of
  // other programs), and writing it back would drop that unasked.
  if (!rtfTextNote->dataChanged() && notePath_ == noteReadFrom_ && QFileInfo(notePath_).isFile()) return true;
  if (noteUnreadable_) {
    if (!rtfTextNote->dataChanged()) return true;
    const int answer = msgBox(QStringLiteral("The notes file could not be read:\r\n\r\n") +
                                  QDir::toNativeSeparators(notePath_) +
                                  QStringLiteral("\r\n\r\nWrite the note shown here over it?"),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer != mb::Yes) return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The control says why a save fails.
  const bool saved = rtfTextNote->save(notePath_, textformat::Rtf);
  QApplication::restoreOverrideCursor();
  if (saved) {
    noteUnreadable_ = false;
    noteReadFrom_ = notePath_;
    rtfTextNote->setDataChanged(false);
  }
  return saved;
}

bool frmTopicalList::saveIfChanged() {
  if (!changed_ && !rtfTextNote->dataChanged()) return true;
  if (listPath_.isEmpty()) return true;
  const int answer = msgBox(QStringLiteral("Save the changes of this list before another is read?"),
                            mb::YesNo | mb::Question);
  if (answer != mb::Yes) return true;
  // Changes that could not be written stay on show, still marked altered.
  const bool listSaved = !changed_ || SaveListFile();
  const bool noteSaved = writeNote();
  return listSaved && noteSaved;
}

void frmTopicalList::GetListFile() {
  if (TopicalListOnly()) return;
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, QStringLiteral("Load \"Topical List\" file"), topicalListFilePattern(), listPath_, false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  // Only a file can be a list: the list shown stays when the name chosen
  // is no file, or a pipe, device or folder.
  if (!QFileInfo(chosen).isFile()) {
    QByteArray none;
    QString why;
    if (readListFileBytes(chosen, &none, &why) == ListFileStatus::Missing) {
      ShowCannotLocate(QDir::toNativeSeparators(chosen));
    } else {
      msgBox(QStringLiteral("This file cannot be read and is left as it is:\r\n\r\n") + why + QStringLiteral("\r\n\r\n") +
                 QDir::toNativeSeparators(chosen),
             mb::OkOnly | mb::Exclamation);
    }
    return;
  }
  if (!previewMayGo(-1)) return;
  if (!saveIfChanged()) return;
  listPath_ = chosen;
  Host::current().keepValue(kListPathRole, listPath_);
  ReadListFile();
  selectRow(0);
}

void frmTopicalList::SaveListFileAs() {
  if (TopicalListOnly()) return;
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, QStringLiteral("Save \"Topical List\" file"), topicalListFilePattern(), listPath_, true);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  // The note keeps its file after the save: a list saved there would be
  // written over by the note at the close.
  if (pathsReachOneFile(chosen, notePath_)) {
    msgBox(QStringLiteral("This is the notes file of the list, which the note is saved to:\r\n\r\n") +
               QDir::toNativeSeparators(chosen) + QStringLiteral("\r\n\r\nThe list is not saved there."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString before = listPath_;
  const bool keptUnreadable = unreadable_;
  const bool readFromAFile = QFileInfo(before).isFile();
  listPath_ = chosen;
  // A new file holds nothing the window failed to read.
  if (QFileInfo(chosen).canonicalFilePath() != QFileInfo(before).canonicalFilePath()) unreadable_ = false;
  Host::current().keepValue(kListPathRole, listPath_);
  if (!SaveListFile()) {
    // The list still belongs to the file it was read from, unsaved.
    listPath_ = before;
    unreadable_ = keptUnreadable;
    Host::current().keepValue(kListPathRole, listPath_);
    return;
  }
  setWindowTitle(listCaption(listPath_));
  // The note stays with the notes file it was read from: one of the new
  // name may belong to another list, and would be written over unasked.
  if (readFromAFile) return;
  // A list that had no file yet gives its note no file either: the note
  // goes with the list's new name, over a notes file there only when the
  // user says so.
  const QString note = topicalNotePath(listPath_);
  if (QFileInfo::exists(note) &&
      msgBox(QStringLiteral("This notes file is there already:\r\n\r\n") + QDir::toNativeSeparators(note) +
                 QStringLiteral("\r\n\r\nWrite the note shown here over it at the close?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  notePath_ = note;
}

QString frmTopicalList::locatedPath() const {
  const int row = selectedRow();
  if (row < 0) return QString();
  QString path = entries_[row].folder.isEmpty() ? entries_[row].name : entries_[row].path();
  if (!QFileInfo(path).exists()) {
    QString wanted = path;
    const QString located = LocateFileOnAnyDrive(wanted);
    if (!located.isEmpty() && QFileInfo(located).exists()) path = located;
  }
  return path;
}

bool frmTopicalList::locatedIsFile(int row, const QString &located) const {
  const TopicalKind kind = topicalKind(entries_[row]);
  if (kind == TopicalKind::Heading || kind == TopicalKind::Separator || kind == TopicalKind::Blank) return false;
  return !located.isEmpty() && QFileInfo(located).isFile();
}

void frmTopicalList::InternalEdit() {
  const int row = selectedRow();
  if (row < 0) return;
  if (recentMode_ != 0 && !entries_[row].isSeparator() && !entries_[row].name.trimmed().isEmpty()) {
    // The editor's chooser takes the row's path as it is; the recent files
    // open a file or go into a folder.
    const QString path = entries_[row].path();
    if (recentMode_ == 1 && !QFileInfo::exists(path)) {
      ShowCannotLocate(path);
      return;
    }
    // The file manager's recent files open a file by its type and stay
    // open; a folder is gone into.
    if (recentMode_ == 1 && shelverForm() && QFileInfo(path).isFile() && openByFileType(row)) return;
    Host &host = Host::current();
    host.setValue(QStringLiteral("SharedFileName"), path);
    host.DialogResult = 99;
    accept();
    return;
  }
  // The file manager opens a folder entry by going into it.
  if (shelverForm() && opensAsFolder(row)) return ExitToPathOfCurrentFile();
  if (shelverForm() && recentMode_ == 0 && openByFileType(row)) return;
  const QString located = locatedPath();
  const QString path = quotedWhenBlank(located);
  // The file itself decides, not the list's columns: an empty file is a
  // file (its size column stays blank), a heading, a folder or a missing
  // file is none.
  if (!locatedIsFile(row, located)) {
    msgBox(QStringLiteral("This item is not a valid file:\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\nIs it perhaps a folder or just a heading?"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("SharedFileName"), path);
  host.DialogResult = 99;
  accept();
}

bool frmTopicalList::opensAsFolder(int row) const {
  switch (topicalKind(entries_[row])) {
    case TopicalKind::Folder:
    case TopicalKind::Heading:
    case TopicalKind::Separator:
    case TopicalKind::Blank: return true;
    default: return false;
  }
}

bool frmTopicalList::openByFileType(int row, bool viewing) {
  const QString located = locatedPath();
  if (!locatedIsFile(row, located)) {
    ShowCannotLocate(QDir::toNativeSeparators(entries_[row].path()));
    return true;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("LoadByTypePath"), located);
  host.setValue(QStringLiteral("LoadByTypeCaller"), viewing ? 0 : 1);
  host.setValue(QStringLiteral("LoadByTypeOption"), viewing ? 1 : 2);
  if (!host.showSharedWindow(QStringLiteral("LoadFileByType"))) return false;
  // The list stays open; the entry shows when it was last opened, and a
  // recent file keeps that as its time of last use.
  if (QTreeWidgetItem *item = ListView1->topLevelItem(row))
    item->setText(3, recentTimeNow());
  if (recentMode_ != 0) recentTimes_.insert(entries_[row].path(), recentTimeNow());
  return true;
}

void frmTopicalList::ExternalEdit() {
  const int row = selectedRow();
  if (row < 0) return;
  const QString kept = QDir::currentPath();
  const QString path = locatedPath();
  if (!locatedIsFile(row, path)) {
    // The file manager names the file it could not find.
    if (shelverForm()) ShowCannotLocate(QDir::toNativeSeparators(path));
    else msgBox(QStringLiteral("This item is not a valid file:\r\n\r\n") + QDir::toNativeSeparators(path), mb::OkOnly);
    return;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("OpenWithFile"), path);
  host.DialogResult = 0;
  host.showOpenWithDialog();
  // The program gets the file as one argument, never through a shell.
  StartOpenWithChoice(path);
  host.DialogResult = 0;
  QDir::setCurrent(kept);
  selectRow(row);
}

void frmTopicalList::ViewFile() {
  const int row = selectedRow();
  if (row < 0) return;
  const TopicalEntry &e = entries_[row];
  if (shelverForm()) {
    // The file manager views an entry through its own dispatcher; a folder
    // is gone into as "&View current file" goes there.
    if (recentMode_ != 0 ? QFileInfo(e.path()).isDir() : opensAsFolder(row)) return InternalEdit();
    if (openByFileType(row, true)) return;
  }
  if (e.name.startsWith(QStringLiteral(".   "))) return;
  const QString path = locatedPath();
  Host &host = Host::current();
  const auto suiteStart = [&path](const QString &program) { RunSuiteProgram(program, quotedWhenBlank(path)); };
  switch (topicalViewerFor(path)) {
    case TopicalViewer::TextWindow:
      if (!ConfirmLargeFileView(path)) return;
      host.setValue(QStringLiteral("SharedFileName"), quotedWhenBlank(path));
      host.setValue(QStringLiteral("TextWindowFile"), path);
      host.setValue(QStringLiteral("TextWindowMode"), 0);
      host.showTextWindow();
      break;
    case TopicalViewer::Video: {
      const QString video = host.setting(QStringLiteral("VideoProgram")).toString();
      if (video.trimmed().isEmpty() || !QFileInfo(video).isFile()) {
        ShowCannotLocate(video);
        return;
      }
      // A program that will not start says so instead of doing nothing.
      startProgramOrTell(ProgramStart{video, {path}, QString()});
      break;
    }
    case TopicalViewer::Image: suiteStart(QLatin1String(kImageViewer)); break;
    case TopicalViewer::WebPage: suiteStart(host.keptValue(QStringLiteral("BrowserProgram")).toString()); break;
    case TopicalViewer::Sound: suiteStart(QLatin1String(kSoundPlayer)); break;
    case TopicalViewer::Word: StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path); break;
    case TopicalViewer::PowerPoint: StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), path); break;
    case TopicalViewer::Publisher: StartOfficeProgram(QStringLiteral("MSPUB.EXE"), path); break;
    case TopicalViewer::Excel: StartOfficeProgram(QStringLiteral("EXCEL.EXE"), path); break;
    case TopicalViewer::Database: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Vault")), path); break;
    case TopicalViewer::Pdf: suiteStart(QLatin1String(kPdfViewer)); break;
    case TopicalViewer::Program:
      if (!QFileInfo(path).isFile()) {
        ShowCannotLocate(path);
        return;
      }
      startProgramOrTell(ProgramStart{path, {}, QString()});
      break;
  }
}

bool frmTopicalList::entryRefused(const TopicalEntry &entry) {
  const QString problem = topicalEntryProblem(entry);
  if (problem.isEmpty()) return false;
  msgBox(problem + QStringLiteral("\r\n\r\n") + entry.name, mb::OkOnly | mb::Exclamation);
  return true;
}

void frmTopicalList::NewEntry() {
  const int at = selectedRow() + 1;
  entries_.insert(at, TopicalEntry());
  changed_ = true;
  insertRow(at);
  selectRow(at);
  // The user types the new entry at once; a rejected edit leaves the row
  // empty.
  EditEntry();
}

void frmTopicalList::EditEntry() {
  if (TopicalListOnly()) return;
  const int row = selectedRow();
  if (row < 0) return;
  const std::optional<EditNodeEntry> edited =
      frmEditNode::editEntry({entries_[row].name, QDir::toNativeSeparators(entries_[row].folder)}, this);
  if (edited) {
    const TopicalEntry entry{edited->file, topicalFolderForm(QDir::fromNativeSeparators(edited->folder))};
    if (!entryRefused(entry)) {
      entries_[row].name = entry.name;
      entries_[row].folder = entry.folder;
      changed_ = true;
      renewRow(row);
      selectRow(row);
    }
  }
  ListView1->setFocus();
}

void frmTopicalList::InfoOnCurrentFile() {
  const int row = selectedRow();
  if (row < 0 || entries_[row].folder.isEmpty()) return;
  // An entry whose file has gone is shown as a file not yet saved, with no
  // box of its own.
  showFileInformationOf(QDir(entries_[row].folder).filePath(entries_[row].name), true);
}

void frmTopicalList::InfoOnListAndNotes() {
  if (!showFileInformationOf(listPath_)) return;
  msgBox(QStringLiteral("Click \"OK\" to view information on notes file."), mb::OkOnly | mb::Information);
  showFileInformationOf(notePath_);
}

void frmTopicalList::FindInList() {
  for (;;) {
    const std::optional<QString> answer =
        inputBox(QStringLiteral("Enter string to find in list."), QString(), findText_, this);
    if (!answer) break;
    findText_ = *answer;
    if (findText_.isEmpty()) continue;
    // From the entry below the selected one to the last; no match leaves
    // the selection where it is and simply asks again.
    for (int row = selectedRow() + 1; row < entries_.size(); ++row) {
      if (!entries_[row].name.contains(findText_, Qt::CaseInsensitive)) continue;
      selectRow(row);
      if (recentMode_ != 0) {
        ListView1->topLevelItem(row)->setCheckState(0, Qt::Checked);
        keepChecks();
      }
      ListView1->scrollToItem(ListView1->topLevelItem(row));
      break;
    }
  }
  ListView1->setFocus();
}

bool frmTopicalList::showFileInformationOf(const QString &path, bool missingShown) {
  const QFileInfo info(path);
  const bool onDisk = !path.isEmpty() && info.isFile();
  if (!onDisk && !missingShown) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
    return false;
  }
  Host &host = Host::current();
  const QDateTime now = QDateTime::currentDateTime();
  const QStringList texts{info.fileName(),
                          onDisk ? formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss"))
                                 : QStringLiteral("(not yet saved!)"),
                          onDisk ? formatNumber(double(info.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"),
                          QDir::toNativeSeparators(info.absolutePath()),
                          formatTime(now.time(), QStringLiteral("hh:mm:ss")),
                          formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))};
  host.setValue(QStringLiteral("FileInfoTexts"), texts);
  // The program's file-information window on a file of no document.
  host.setValue(QStringLiteral("FileInfoPath"), path);
  host.showFileInformation();
  host.setValue(QStringLiteral("FileInfoPath"), QString());
  return true;
}

void frmTopicalList::DuplicateEntry() {
  const int row = selectedRow();
  if (row < 0) return;
  if (!entries_[row].isHeading()) {
    msgBox(QStringLiteral("Only a section heading can be duplicated."), mb::OkOnly | mb::Information);
    return;
  }
  TopicalEntry copy = entries_[row];
  // The comments stay with the heading they were written for.
  copy.comments.clear();
  entries_.insert(row + 1, copy);
  changed_ = true;
  insertRow(row + 1);
  selectRow(row);
  ListView1->setFocus();
}

void frmTopicalList::ItemToClipboard() {
  if (recentMode_ != 0) return ReportCheckedFiles();
  const int row = selectedRow();
  if (row < 0 || entries_[row].isSeparator()) return;
  const bool pathFirst = askPathFirst();
  QGuiApplication::clipboard()->setText(topicalClipText({entries_[row]}, pathFirst));
  clipboardFilled();
  ListView1->setFocus();
}

void frmTopicalList::ListToClipboard() {
  const bool pathFirst = askPathFirst();
  QGuiApplication::clipboard()->setText(topicalClipText(entries_, pathFirst));
  clipboardFilled();
  ListView1->setFocus();
}

void frmTopicalList::RemoveSelectedEntry() {
  if (recentMode_ != 0) return removeChecked(QStringLiteral(" ] checked items from list ? "));
  const int row = selectedRow();
  if (row < 0) return;
  const QString question = shelverForm() ? QStringLiteral("Remove current item from list ? \r\n\r\n")
                                          : QStringLiteral("Delete current item from list ? \r\n\r\n");
  const int answer = msgBox(question + entries_[row].name + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer != mb::Yes) return;
  entries_.removeAt(row);
  changed_ = true;
  fillList();
  selectRow(row);
  ListView1->setFocus();
}

void frmTopicalList::RemoveAll() {
  const int answer = msgBox(QStringLiteral("Delete ") + QString::number(entries_.size()) +
                                (shelverForm() ? QStringLiteral(" items from list ? \r\n") : QStringLiteral(" items from list ?")),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  if (answer == mb::Yes) {
    entries_.clear();
    changed_ = true;
    fillList();
  }
  showExistingFileCount();
}

void frmTopicalList::AppendSeparator() {
  const int kept = selectedRow();
  // The file manager's separator is a heading: it has no folder line.
  entries_.append({separatorText(), shelverForm() ? QString() : topicalSeparatorText()});
  changed_ = true;
  insertRow(int(entries_.size()) - 1);
  selectRow(kept);
}

void frmTopicalList::ToggleFileFolder() {
  Host &h = Host::current();
  h.setSetting(kNameOnlyRole, h.setting(kNameOnlyRole, 0).toInt() == 1 ? 0 : 1);
  ApplyColumnWidths();
}

void frmTopicalList::ApplyColumnWidths() {
  Host &h = Host::current();
  for (int c = 0; c < 4; ++c) {
    const int twips = h.setting(kColumnRoles[c], 0).toInt();
    if (twips > 0) ListView1->setColumnWidth(c, twipsToPixels(twips));
  }
  if (h.setting(kNameOnlyRole, 0).toInt() == 1) ListView1->setColumnWidth(0, ListView1->viewport()->width());
}

void frmTopicalList::MoveItemUp(int index) {
  if (index < 2 || index > entries_.size()) return;
  exchangeRows(index - 2);
  selectRow(index - 2);
}

void frmTopicalList::MoveItemDown() {
  const int row = selectedRow();
  if (row < 0 || row + 1 >= entries_.size()) return;
  exchangeRows(row);
  selectRow(row + 1);
}

void frmTopicalList::FontNameAndSize() {
  const std::optional<QFont> chosen = ChooseFont(this, ListView1->font());
  if (!chosen || chosen->family().isEmpty()) return;
  Host &h = Host::current();
  const int size = int(std::lround(chosen->pointSizeF()));
  h.setSetting(kFontNameRole, chosen->family());
  h.setSetting(kFontSizeRole, size);
  QFont font = ListView1->font();
  font.setFamily(chosen->family());
  if (size > 0) font.setPointSize(size);
  ListView1->setFont(font);
}

void frmTopicalList::ChooseButtonColour() {
  Host &h = Host::current();
  long colour = h.setting(kButtonColourRole, -1).toLongLong();
  if (!ChooseColourSetting(this, false, colour)) return;
  h.setSetting(kButtonColourRole, qint64(colour));
  ApplyButtonColour();
}

void frmTopicalList::ApplyButtonColour() {
  Host &h = Host::current();
  const long colour = h.setting(kButtonColourRole, -1).toLongLong();
  // No colour chosen, the desktop's style, or buttons without colours:
  // the window keeps its own look.
  const bool coloured = colour > 0 && h.setting(QStringLiteral("Windows10Style"), 0).toInt() != 1 &&
                        h.setting(QStringLiteral("UseButtonColours"), 0).toInt() == 1;
  if (coloured) {
    paintBackground(this, colour);
    for (QToolButton *b : findChildren<QToolButton *>())
      if (b != cmdExit && !b->parentWidget()->inherits("TextButtonBar")) paintBackground(b, colour);
    paintBackground(Label1, colour);
    paintBackground(cmdExit, kHoverColour);
  }
  const long bar = coloured && h.setting(QStringLiteral("Dockstrip.UsesButtonColour"), 0).toInt() == 1 ? colour : kBarColour;
  paintBackground(iGridListBar, bar);
  paintBackground(lblListBar, bar);
  hoverBarRow(nullptr);
}

void frmTopicalList::ChooseGridColour() {
  Host &h = Host::current();
  long colour = h.setting(kGridColourRole, 0).toLongLong();
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  h.setSetting(kGridColourRole, qint64(colour));
  paintBackground(ListView1, colour);
  paintBackground(lvLeftMargin, colour);
}

void frmTopicalList::hoverBarRow(QListWidgetItem *hovered) {
  Host &h = Host::current();
  const long button = h.setting(kButtonColourRole, -1).toLongLong();
  const long rest = button > 0 && h.setting(QStringLiteral("UseButtonColours"), 0).toInt() == 1 &&
                            h.setting(QStringLiteral("Dockstrip.UsesButtonColour"), 0).toInt() == 1
                        ? button
                        : kBarColour;
  hoveredBarRow_ = hovered ? iGridListBar->row(hovered) : -1;
  for (int i = 0; i < iGridListBar->count(); ++i) {
    QListWidgetItem *item = iGridListBar->item(i);
    const bool over = i == hoveredBarRow_;
    item->setBackground(colourOf(over ? kHoverColour : rest));
    item->setForeground(over ? QColor(Qt::black) : QColor(Qt::white));
  }
}

void frmTopicalList::applyBarWidth(int twips) {
  // The file manager's bar holds its 146-pixel column whole, with the
  // bar's frame round it.
  const int pixels = shelverForm() ? std::max(twipsToPixels(twips), 150) : twipsToPixels(twips);
  iGridListBar->setFixedWidth(pixels);
  lblListBar->setFixedWidth(pixels);
}

void frmTopicalList::thisDockstripWidth(int step) {
  Host &h = Host::current();
  int state = h.setting(kBarStepRole, 0).toInt();
  // The file manager's bar steps from its column (0) to 7, 7 only from the
  // settings; the others' to 6.
  const bool shelver = shelverForm();
  if (state < 0 || state > (shelver ? 7 : 6)) state = 0;
  if (step == 1) state = topicalNextBarStep(state);
  h.setSetting(kBarStepRole, state);
  applyBarWidth(shelver ? topicalMainBarWidthTwips(state, pixelsToTwips(146)) : topicalBarWidthTwips(state));
}

void frmTopicalList::AskFilePreview() {
  if (TopicalListOnly()) return;
  Host &h = Host::current();
  const bool on = h.setting(kPreviewRole, 0).toInt() == 1;
  const int answer = msgBox(QStringLiteral("Show file preview in pane on right ?\t\r\n\r\nCurrent value: ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question);
  h.setSetting(kPreviewRole, answer == mb::Yes ? 1 : 0);
  applyPreviewShown();
  if (answer == mb::Yes) ListView1_Click();
  ListView1->setFocus();
}

void frmTopicalList::applyPreviewShown() {
  const bool on = Host::current().setting(kPreviewRole, 0).toInt() == 1;
  PreviewFrame->setVisible(on);
  if (on) txtFind->setText(lastFindString());
  if (isVisible()) restoreSplitters(false);
}

void frmTopicalList::restoreSplitters(bool reset) {
  Host &h = Host::current();
  // The note's divider: its top in pixels from the list's top.  The room
  // leaves out the handle, or the splitter shares the overshoot between the
  // panes and the divider creeps at every opening.
  const int heightRoom = imgSplitH->height() - imgSplitH->handleWidth();
  int top = h.setting(kSplitHRole, 0).toInt();
  if (reset || top < kSplitterMargin || top > heightRoom - kSplitterMargin) top = heightRoom / 2;
  if (heightRoom > 2 * kSplitterMargin) imgSplitH->setSizes({top, std::max(heightRoom - top, 1)});
  // The preview's divider: its offset from the command bar.
  if (PreviewFrame->isVisible()) {
    const int widthRoom = imgSplitV->width() - imgSplitV->handleWidth();
    int offset = h.setting(kSplitVRole, 0).toInt();
    if (reset || offset < kSplitterMargin) offset = reset ? widthRoom / 2 : std::max(kSplitterMargin, widthRoom / 2);
    offset = std::clamp(offset, kSplitterMargin, std::max(kSplitterMargin, widthRoom - kSplitterMargin));
    if (widthRoom > 2 * kSplitterMargin) imgSplitV->setSizes({offset, std::max(widthRoom - offset, 1)});
  }
  keepSplitters();
}

void frmTopicalList::keepSplitters() {
  Host &h = Host::current();
  const QList<int> heights = imgSplitH->sizes();
  if (heights.size() == 2 && heights[0] >= kSplitterMargin) h.setSetting(kSplitHRole, heights[0]);
  const QList<int> widths = imgSplitV->sizes();
  if (PreviewFrame->isVisible() && widths.size() == 2 && widths[0] >= kSplitterMargin)
    h.setSetting(kSplitVRole, widths[0]);
}

void frmTopicalList::ResetDivision() {
  if (!TopicalListOnly()) restoreSplitters(true);
}

void frmTopicalList::LoadYourProgram() {
  // The file manager loads programs from its program-groups window, over
  // this one.
  if (shelverForm()) {
    Host &host = Host::current();
    host.setValue(QStringLiteral("ProgramGroupsCaller"), QVariant::fromValue<QObject *>(this));
    if (!host.showSharedWindow(QStringLiteral("ProgramGroups"))) host.showOptionUnavailable();
    host.setValue(QStringLiteral("ProgramGroupsCaller"), QVariant());
    return;
  }
  // The word processor's list names a missing program in its own words.
  SetYourProgramForFile(locatedPath(), this,
                        textToolForm() ? QString() : QStringLiteral("Cannot locate this program:"));
}

void frmTopicalList::findFileOnDisk() {
  // The text tool starts the finder bare; the others hand it the entry's
  // folder, the file manager as a folder, as its own finder starts do.
  RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")),
                  textToolForm() ? QString() : QDir::cleanPath(FolderOfSelectedEntry()),
                  shelverForm() ? QStringLiteral("IsDir") : QString());
}

void frmTopicalList::directoryListerOnEntry() {
  const QString kept = QDir::currentPath();
  // The file manager's starts where its explorers start.
  Host::current().showDirectoryLister(shelverForm() ? FolderOfSelectedEntry() : QString());
  QDir::setCurrent(kept);
}

void frmTopicalList::smallExplorerOnEntry() {
  const int row = selectedRow();
  // The file manager's starts where its other explorers start.
  Host::current().runSmallExplorer(shelverForm() ? FolderOfSelectedEntry()
                                                 : (row >= 0 ? entries_[row].folder : QString()));
}

QString frmTopicalList::FolderOfSelectedEntry() const {
  const int row = selectedRow();
  if (row >= 0 && !entries_[row].folder.isEmpty() && QFileInfo(entries_[row].folder).isDir())
    return entries_[row].folder;
  // The file manager's explorers start in its main window's folder.
  if (shelverForm())
    if (const QString main = Host::current().value(QStringLiteral("MainFullPath")).toString(); !main.isEmpty())
      return main;
  const QString active = Host::current().activeDocumentFolder();
  if (!active.isEmpty()) return active;
  return QDir::currentPath();
}

void frmTopicalList::explorerOnEntry() { ExploreFolder(FolderOfSelectedEntry(), this); }

void frmTopicalList::runBrowser() { RunUsersBrowser(); }

void frmTopicalList::CycleFocus() { stepFocus({ListView1, TXTextControl1, iGridListBar}); }

void frmTopicalList::ToggleListAndNote() {
  if (!TopicalListOnly()) stepFocus({ListView1, rtfTextNote, TXTextControl1, iGridListBar});
}

void frmTopicalList::stepFocus(const QList<QWidget *> &ring) {
  // The step is shared by both rings; a pane not shown only passes its
  // turn.
  const int at = std::min(focusState_, int(ring.size()) - 1);
  QWidget *pane = ring[at];
  if (pane == ListView1) selectRow(selectedRow());
  if (pane && pane->isVisibleTo(this) && !pane->isHidden() &&
      (pane != TXTextControl1 || PreviewFrame->isVisibleTo(this)))
    pane->setFocus();
  focusState_ = (at + 1) % int(ring.size());
}

void frmTopicalList::ExitWithoutSaving() {
  const int answer = msgBox(QStringLiteral("Exit without saving grid contents to disk?\r\n"), mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  exitWithoutSaving_ = answer == mb::Yes;
  reject();
  // A window that stayed open (its note could not be saved, its preview
  // went back to editing) saves its list again at the next close.
  if (!closed_) exitWithoutSaving_ = false;
}

void frmTopicalList::RunListBarCommand(int row) {
  Host &host = Host::current();
  const int kept = iGridListBar->currentRow();
  if (shelverForm()) {
    switch (row) {
      case 0: AskFilePreview(); break;
      case 1:
        host.DialogResult = 0;
        frmDateType::showModal(this);
        break;
      case 2: GetListFile(); break;
      case 3: directoryListerOnEntry(); break;
      case 4: RunWordProcessor(QString()); break;
      case 5: RunTextEditor(); break;
      case 6: explorerOnEntry(); break;
      case 7: runBrowser(); break;
      case 8: ToggleDesktop(); break;
      // Closes, and touches nothing of the closed window.
      case 9: reject(); return;
      default: break;
    }
    iGridListBar->setCurrentRow(kept);
    return;
  }
  switch (row) {
    case 0: smallExplorerOnEntry(); break;
    case 1: directoryListerOnEntry(); break;
    case 2: AskFilePreview(); break;
    case 3:
      host.DialogResult = 0;
      frmDateType::showModal(this);
      break;
    case 4:
      if (textToolForm()) RunWordProcessor(QString());
      else RunTextEditor();
      break;
    case 5: explorerOnEntry(); break;
    case 6: runBrowser(); break;
    // The text tool starts the two finders bare; the others hand them the
    // entry's folder.
    case 7:
      RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")),
                      textToolForm() ? QString() : QDir::cleanPath(FolderOfSelectedEntry()));
      break;
    case 8: findFileOnDisk(); break;
    case 9: RunSuiteProgram(QLatin1String(kPdfViewer)); break;
    case 10: ToggleDesktop(); break;
    case 11: reject(); return;
    default: break;
  }
  iGridListBar->setCurrentRow(kept);
}

// --- The preview ---

void frmTopicalList::ListView1_Click() {
  if (recentMode_ != 0) return;
  if (Host::current().setting(kPreviewRole, 0).toInt() != 1) return;
  const int row = selectedRow();
  if (row < 0) return;
  const TopicalEntry &e = entries_[row];
  if (e.folder.isEmpty()) {
    if (!previewMayGo(row)) return;
    TXTextControl1->setText(QString());
    TXTextControl1->setDataChanged(false);
    previewFile_.clear();
    shownEntry_ = row;
    return;
  }
  const QString path = topicalFolderForm(e.folder) + e.name;
  const QFileInfo info(path);
  QString message, hint;
  int format = textformat::NotText;
  if (info.isDir()) {
    message = QStringLiteral("This is a directory:");
  } else if (!info.exists()) {
    message = QStringLiteral("File not found:");
  } else if (!info.isFile()) {
    // A pipe or a device is there but holds no text to show (reading one
    // would wait for ever or never end).
    message = QStringLiteral("Not a displayable text file:");
    hint = QStringLiteral("\n\n(try <Alt-Backspace> to choose a suitable program)");
  } else {
    format = TextFormatFromExtension(path, 1);
    if (format == textformat::NotText || format == textformat::Pdf) {
      message = QStringLiteral("Not a displayable text file:");
      hint = QStringLiteral("\n\n(try <Alt-Backspace> to choose a suitable program)");
    }
  }
  if (!previewMayGo(row)) return;
  if (message.isEmpty()) {
    // A file the reader refuses is named in the pane like any other that
    // cannot be shown: the text shown before must never stand under its
    // name, or a save would write it over this file.
    QString refused;
    const QMetaObject::Connection quiet = connect(TXTextControl1, &TextControl::Error, this,
                                                  [&refused](int, const QString &description) { refused = description; });
    const bool loaded = TXTextControl1->load(path, format);
    disconnect(quiet);
    if (loaded) {
      previewFile_ = path;
      // What the pane could not take of the file would be gone from it if
      // the text were saved back under its name.
      previewLoss_ = refused.isEmpty() ? leftOutOfLoad(*TXTextControl1) : kReadInPart;
      if (previewLoss_.isEmpty() && (format == textformat::Doc || format == textformat::Docx))
        previewLoss_ = QStringLiteral("The file was read through a conversion; saving would rewrite it in another form.");
      // What the reader had to leave out is still said.
      if (!refused.isEmpty()) msgBox(refused, mb::OkOnly | mb::Exclamation);
    } else {
      message = QStringLiteral("Not a displayable text file:");
      hint = QStringLiteral("\n\n(try <Alt-Backspace> to choose a suitable program)");
    }
  }
  if (!message.isEmpty()) {
    TXTextControl1->setText(QString());
    TXTextControl1->setFontBold(0);
    TXTextControl1->setFontItalic(0);
    TXTextControl1->setFontUnderline(0);
    TXTextControl1->setFontName(QStringLiteral("Cambria"));
    TXTextControl1->setFontSize(12);
    TXTextControl1->setSelText(QStringLiteral("\n") + message + QStringLiteral("\n\n") + e.name + hint);
    previewFile_.clear();
  }
  TXTextControl1->setDataChanged(false);
  shownEntry_ = row;
}

bool frmTopicalList::previewMayGo(int row) {
  // Whatever takes the preview's place (another file, a heading, a
  // message, the close) asks before the changes go.
  // The shown row itself too: loading it again would drop the edits.
  if (!TXTextControl1->dataChanged() || shownEntry_ < 0) return true;
  const QString shownName = shownEntry_ < entries_.size() ? entries_[shownEntry_].name : QString();
  const int answer = msgBox(QStringLiteral("File contents altered. Return to editing to save text?\r\n\r\n\"") +
                                shownName + QStringLiteral("\"\r\n\r\nN.B.: \"NO\" will mean changes are lost."),
                            mb::YesNo | mb::Question);
  if (answer != mb::Yes) {
    TXTextControl1->setDataChanged(false);
    return true;
  }
  if (shownEntry_ < entries_.size()) selectRow(shownEntry_);
  if (PreviewFrame->isVisible()) TXTextControl1->setFocus();
  return false;
}

void frmTopicalList::FindInPreview() {
  const QString wanted = txtFind->text();
  if (wanted.isEmpty()) return;
  Host::current().setValue(QStringLiteral("LastFindString"), wanted);
  const int from = TXTextControl1->selStart() + TXTextControl1->selLength();
  const int at = TXTextControl1->find(wanted, from);
  if (at >= 0) TXTextControl1->setFocus();
}

void frmTopicalList::SavePreviewAs() {
  Host &host = Host::current();
  // The same file reached through a link is loaded as well.
  if (!previewFile_.trimmed().isEmpty() && !DocumentWindowHolding(previewFile_).trimmed().isEmpty()) {
    msgBox(QStringLiteral("File already loaded on main level: \r\n\r\n") + QDir::toNativeSeparators(previewFile_) +
               QStringLiteral("\r\n\r\nNo file save possible."),
           mb::OkOnly | mb::Critical);
    return;
  }
  const QString kept = QDir::currentPath();
  // The file manager saves to any name.
  const QString pattern = shelverForm() ? QStringLiteral("*.*") : QStringLiteral("*.rtf;*.doc;*.docx");
  const QString chosen = chooseListFile(this, QStringLiteral("Save text to disk"), pattern, previewFile_, true);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  // A file a document window holds is that window's to save: written over
  // here, it would be written back from the window's text later.
  if (SayIfDocumentWindowHolds(chosen, this)) return;
  if (!previewFile_.isEmpty() && !previewLoss_.isEmpty() && WritesOverLoadedFile(chosen, previewFile_)) {
    msgBox(NotReadWholeText(QDir::toNativeSeparators(chosen), previewLoss_), mb::OkOnly | mb::Exclamation);
    return;
  }
  // A failed save is said by the control; the text stays changed and the
  // preview keeps the file it showed.
  if (!TXTextControl1->save(chosen, TextFormatFromExtension(chosen, 0))) return;
  if (shelverForm()) previewFile_ = chosen;
  TXTextControl1->setDataChanged(false);
  msgBox(QStringLiteral("Text saved to this file:\r\n\r\n\"") + QDir::toNativeSeparators(chosen) + QLatin1Char('"'),
         mb::OkOnly | mb::Information);
}

void frmTopicalList::SendPreviewSelectionToClip() {
  if (TXTextControl1->selLength() <= 0) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(TXTextControl1->rtfSelText()));
  host.showStorageArea();
}

void frmTopicalList::ToggleNoteSmallCaps() {
  TextControl &t = *rtfTextNote;
  const bool on = t.smallCaps() == 0;
  if (on && t.selLength() > 0) {
    // Small capitals show the selection's lower case; its capitals would
    // stand out as full-size letters.
    const int start = t.selStart(), length = t.selLength();
    t.setSelText(t.selText().toLower());
    t.setSelStart(start);
    t.setSelLength(length);
  }
  t.setSmallCaps(on ? 1 : 0);
}

void frmTopicalList::NoteSelectionToStorage() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"),
                rtfTextNote->selLength() > 0 ? QString::fromUtf8(rtfTextNote->rtfSelText()) : QString());
  host.showStorageArea();
  rtfTextNote->setFocus();
}

void frmTopicalList::SendPreviewToStorage() {
  Host &host = Host::current();
  // The file manager's preview is the target only while the storage area
  // is open; the word processor's list takes the text back into its note.
  const int target = shelverForm() ? kTopicalPreviewCode : kTopicalNoteCode;
  if (shelverForm()) registerTextReceiver(kTopicalPreviewCode, [this] { return TextReceiver{TXTextControl1, {}}; });
  host.setValue(QStringLiteral("CallerCode"), target);
  host.setValue(QStringLiteral("ClipInsertTarget"), target);
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"),
                TXTextControl1->selLength() > 0 ? QString::fromUtf8(TXTextControl1->rtfSelText()) : QString());
  host.showStorageArea();
  unregisterTextReceiver(kTopicalPreviewCode);
  host.setValue(QStringLiteral("CallerCode"), 0);
}

// --- The note ---

void frmTopicalList::HighlightNoteSelection() {
  rtfTextNote->setForeColor(kBlack);
  rtfTextNote->setTextBkColor(kYellow);
}

void frmTopicalList::InsertDateInNote() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) rtfTextNote->setSelText(date);
  rtfTextNote->setFocus();
}

void frmTopicalList::ToggleNoteBold() { rtfTextNote->setFontBold(rtfTextNote->fontBold() != 0 ? 0 : 1); }
void frmTopicalList::ToggleNoteItalic() { rtfTextNote->setFontItalic(rtfTextNote->fontItalic() != 0 ? 0 : 1); }
void frmTopicalList::ToggleNoteUnderline() {
  rtfTextNote->setFontUnderline(rtfTextNote->fontUnderline() != 0 ? 0 : 1);
}

void frmTopicalList::ClearNoteCharFormat() {
  rtfTextNote->setFontItalic(0);
  rtfTextNote->setFontUnderline(0);
  rtfTextNote->setFontBold(0);
  rtfTextNote->setFontStrikethru(0);
  rtfTextNote->setBaseLine(0);
  rtfTextNote->setTextBkColor(kWhite);
  rtfTextNote->setForeColor(kBlack);
}

void frmTopicalList::SwapCharsAtCaret() {
  // A paragraph end is no character to swap: taking half of it turned the
  // two lines round it into other text.
  SwapCharactersAtCaret(*rtfTextNote);
  rtfTextNote->setFocus();
}

void frmTopicalList::DoThisZoomIn() {
  rtfTextNote->setZoomFactor(zoomStepIn(rtfTextNote->zoomFactor()));
  rtfTextNote->setFocus();
  Host::current().setSetting(QStringLiteral("DefaultZoom"), rtfTextNote->zoomFactor());
}

void frmTopicalList::DoThisZoomOut() {
  rtfTextNote->setZoomFactor(zoomStepOut(rtfTextNote->zoomFactor()));
  rtfTextNote->setFocus();
  Host::current().setSetting(QStringLiteral("DefaultZoom"), rtfTextNote->zoomFactor());
}

void frmTopicalList::InsertSeparatorLine() {
  if (rtfTextNote->selLength() > 0) return;
  rtfTextNote->setSelText(topicalNoteSeparatorLine());
}

void frmTopicalList::ChooseNoteColours() {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.showTextColoursDialog();
  if (host.DialogResult >= 0) {
    rtfTextNote->setForeColor(host.setting(QStringLiteral("TopicalList.NoteForeColour"), qint64(kBlack)).toLongLong());
    rtfTextNote->setTextBkColor(host.setting(QStringLiteral("TopicalList.NoteBackColour"), qint64(kWhite)).toLongLong());
  }
  rtfTextNote->setFocus();
}

// --- Keys ---

bool frmTopicalList::commonPaneKey(int key, int shift) {
  const int ctrl = shift::Ctrl, alt = shift::Alt;
  QWidget *main = Host::current().mainWindow();
  if ((key == 'S' && shift == ctrl + alt) || (key == 'X' && shift == alt)) return CycleFocus(), true;
  if (main && (key == 'L' || key == 'R') && shift == ctrl + alt) {
    if (key == 'L') DockFormLeftOfMain(main, this, 1);
    else DockFormRightOfMain(main, this, 1);
    return true;
  }
  return false;
}

bool frmTopicalList::listKey(int key, int shift) {
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  QWidget *main = Host::current().mainWindow();
  if (commonPaneKey(key, shift)) return true;
  if (entryKey(key, shift)) return true;
  switch (key) {
    case vk::Enter:
      if (shift == 0) return GetListFile(), true;
      break;
    case vk::Backspace:
      if (shift == alt) return ExternalEdit(), true;
      break;
    case 'B':
      // Ctrl+B alone is "Item to clip&board".
      if (shift == ctrl + shiftKey || shift == alt || shift == shiftKey + alt || shift == ctrl + alt ||
          shift == ctrl + shiftKey + alt)
        return runBrowser(), true;
      break;
    case 'U':
      if (shift == ctrl + alt) return MoveItemUp(selectedRow() + 1), true;
      break;
    case 'J':
      if (shift == ctrl) return RunTextEditor(), true;
      break;
    case vk::F1:
      if (shift == shiftKey || shift == ctrl + shiftKey) {
        const int row = selectedRow();
        Host::current().runSmallExplorer(row >= 0 ? entries_[row].folder : QString());
        return true;
      }
      break;
    case vk::F3:
      if (shift == alt) {
        TXTextControl1->setViewMode(TXTextControl1->viewMode() == 2 ? 0 : 2);
        return true;
      }
      break;
    case vk::F7:
      if (shift == shiftKey + alt) return thisDockstripWidth(1), true;
      break;
    case vk::F11:
      // F11 and Shift+F11 alone are menu keys.
      if ((shift & (ctrl + alt)) != 0) return Host::current().showClock(), true;
      break;
    case 'L':
    case 'R':
      if (main && shift == ctrl + shiftKey) {
        if (key == 'L') DockFormLeftOfMain(main, this, 0);
        else DockFormRightOfMain(main, this, 0);
        return true;
      }
      break;
    case 'D':
      if (shift == ctrl + alt) return ToggleDesktop(), true;
      break;
    case 'X':
      if (shift == ctrl + alt) return explorerOnEntry(), true;
      break;
    default: break;
  }
  return false;
}

bool frmTopicalList::entryKey(int key, int shift) {
  if (key == vk::Escape) return reject(), true;
  if (shift != 0) return false;
  if (key == vk::Space && recentMode_ != 0) {
    if (QTreeWidgetItem *item = ListView1->currentItem())
      item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    keepChecks();
    return true;
  }
  if (key == vk::Space) return ViewFile(), true;
  if (key == vk::Delete) return RemoveSelectedEntry(), true;
  return false;
}

bool frmTopicalList::shelverListKey(int key, int shift) {
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  Host &host = Host::current();
  QWidget *main = host.mainWindow();
  if ((key == 'S' && shift == ctrl + alt) || (key == 'X' && shift == alt)) return ToggleListAndNote(), true;
  if (commonPaneKey(key, shift) || entryKey(key, shift)) return true;
  switch (key) {
    case vk::F1:
      // Ctrl+F1 and Ctrl+Shift+F1 are menu keys.
      if (shift == alt || (shift == 0 && host.setting(QStringLiteral("F1TopicalNotes"), 0).toInt() == 1)) {
        host.showTopicalNotesModally();
        return true;
      }
      if (shift != ctrl && shift != ctrl + shiftKey) {
        if (!host.showSharedWindow(QStringLiteral("ProgramHelp"))) host.showOptionUnavailable();
        return true;
      }
      break;
    case vk::F10:
      if (shift == alt) return host.showCustomPrograms(), true;
      break;
    case vk::F9:
      if (shift == alt) {
        host.DialogResult = 0;
        frmDateType::showModal(this);
        return true;
      }
      break;
    case vk::F7:
      if (shift == shiftKey + alt) return thisDockstripWidth(1), true;
      break;
    case 'H':
      if (shift == ctrl) {
        if (!host.showSharedWindow(QStringLiteral("BriefHelp"))) host.showOptionUnavailable();
        return true;
      }
      break;
    case 'D':
      if (shift == ctrl) return MoveItemDown(), true;
      if (shift == ctrl + alt) return ToggleDesktop(), true;
      break;
    case 'U':
      if (shift == ctrl) return MoveItemUp(selectedRow() + 1), true;
      break;
    case vk::Enter:
      if (shift == 0) return OpenWithExtensionProgram(), true;
      break;
    case 'L':
    case 'R':
      if (main && (shift == shiftKey + alt || shift == ctrl + shiftKey)) {
        const int mode = shift == shiftKey + alt ? 1 : 0;
        if (key == 'L') DockFormLeftOfMain(main, this, mode);
        else DockFormRightOfMain(main, this, mode);
        return true;
      }
      break;
    case 'J':
      if (shift == ctrl) return RunTextEditor(), true;
      break;
    case 'K':
      if (shift == ctrl + alt) {
        if (!host.showSharedWindow(QStringLiteral("NewRichTextDocument"))) host.showOptionUnavailable();
        return true;
      }
      break;
    case 'X':
      if (shift == ctrl + alt) return explorerOnEntry(), true;
      break;
    case 'B':
      if (shift == alt) return runBrowser(), true;
      break;
    default: break;
  }
  return false;
}

void frmTopicalList::OpenWithExtensionProgram() {
  const int row = selectedRow();
  if (row < 0) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ExtensionProgramPath"), locatedPath());
  host.setValue(QStringLiteral("ExtensionProgramStarted"), 0);
  host.showSharedWindow(QStringLiteral("ExtensionProgram"));
  const bool started = host.value(QStringLiteral("ExtensionProgramStarted"), 0).toInt() != 0;
  host.setValue(QStringLiteral("ExtensionProgramPath"), QString());
  if (!started) ViewFile();
}

bool frmTopicalList::previewKey(int key, int shift) {
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  Host &host = Host::current();
  TextControl &t = *TXTextControl1;
  if (textToolForm() && key == 'Y' && shift == ctrl) return SendPreviewSelectionToClip(), true;
  if (shelverForm() && key == 'Y' && shift == ctrl) return SendPreviewToStorage(), true;
  if (shelverForm() && key == vk::F5 && shift == ctrl + alt) return OpenWebmail(), true;
  if (shelverForm() && ((key == 'S' && shift == ctrl + alt) || (key == 'X' && shift == alt)))
    return ToggleListAndNote(), true;
  if (commonPaneKey(key, shift)) return true;
  const auto snippet = [&](int n) {
    t.setSelText(host.setting(QStringLiteral("TextSnippet%1").arg(n)).toString() + QStringLiteral("\r\n"));
    return true;
  };
  switch (key) {
    case 'A':
      if (shift == ctrl) return t.selectAll(), true;
      break;
    case '0':
    case '1':
      if (shift == ctrl) return FontDialog::run(t, this), true;
      break;
    case '2':
    case '4':
      if (shift == ctrl) return ParagraphDialog::run(t, this), true;
      break;
    case '7':
      if (shift == ctrl) return PageSetupDialog::run(t, this), true;
      break;
    case vk::F1:
      // Ctrl+F1 alone is "&Small Explorer".
      if (shift != ctrl) {
        host.showTopicalNotesModally();
        return true;
      }
      break;
    case 'V':
      if (shift == ctrl + alt) return host.showClipboardViewer(), true;
      if (shift == ctrl) return t.paste(), true;
      break;
    case 'U':
      if (shift == ctrl) {
        host.setValue(QStringLiteral("CallerCode"), 55);
        host.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(&t));
        host.showUnicodeTable();
        host.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
        host.setValue(QStringLiteral("CallerCode"), 0);
        return true;
      }
      break;
    case 'C':
      if (shift == ctrl) return t.copy(), true;
      break;
    case 'X':
      if (shift == ctrl) return t.cut(), true;
      if (shift == ctrl + shiftKey) return t.setFontStrikethru(t.fontStrikethru() != 0 ? 0 : 1), true;
      if (shift == ctrl + alt) return explorerOnEntry(), true;
      break;
    case vk::Delete:
      if (shift == shiftKey) return t.setSelText(QString()), true;
      break;
    case vk::Enter:
      if (shift == ctrl + shiftKey) return snippet(1);
      if (shift == alt) return snippet(2);
      if (shift == shiftKey + alt) return snippet(3);
      break;
    case 'B':
      if (shift == ctrl + shiftKey) return t.setFontBold(t.fontBold() != 0 ? 0 : 1), true;
      if (shift == alt) return runBrowser(), true;
      break;
    case 'I':
      if (shift == ctrl + shiftKey) return t.setFontItalic(t.fontItalic() != 0 ? 0 : 1), true;
      break;
    case vk::F3:
      if (shift == ctrl) return t.setControlChars(!t.controlChars()), true;
      if (shift == alt) return t.setViewMode(t.viewMode() == 2 ? 0 : 2), true;
      break;
    case vk::Home:
      if (shift == ctrl + alt) {
        t.setFontBold(0);
        t.setFontItalic(0);
        t.setFontUnderline(0);
        t.setFontStrikethru(0);
        return true;
      }
      break;
    case 'Y':
      if (shift == ctrl + alt) return SymbolDialog::run(t, this), true;
      break;
    case 'D':
      if (shift == ctrl + alt) return ToggleDesktop(), true;
      break;
    case vk::Subtract:
      if (shift == ctrl) {
        if (t.zoomFactor() >= 41) t.setZoomFactor(t.zoomFactor() - 20);
        return true;
      }
      break;
    case vk::Add:
      if (shift == ctrl) {
        if (t.zoomFactor() <= 399) t.setZoomFactor(t.zoomFactor() + 20);
        return true;
      }
      break;
    default: break;
  }
  if (key == 'U' && shift == ctrl + shiftKey) return t.setFontUnderline(t.fontUnderline() != 0 ? 0 : 1), true;
  return false;
}

bool frmTopicalList::noteKey(int key, int shift) {
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  Host &host = Host::current();
  TextControl &t = *rtfTextNote;
  QWidget *main = host.mainWindow();
  if (textToolForm()) {
    if (key == 'Y' && shift == ctrl) return SendPreviewSelectionToClip(), true;
    if (key == 'X' && shift == ctrl + shiftKey) return t.setFontStrikethru(t.fontStrikethru() != 0 ? 0 : 1), true;
    if (key == 'L' && shift == ctrl + shiftKey) return ToggleNoteSmallCaps(), true;
  }
  if (shelverForm()) {
    if ((key == 'S' && shift == ctrl + alt) || (key == 'X' && shift == alt)) return ToggleListAndNote(), true;
    if (key == 'Y' && shift == ctrl) return NoteSelectionToStorage(), true;
    if (key == 'X' && shift == ctrl + shiftKey) return t.setFontStrikethru(t.fontStrikethru() != 0 ? 0 : 1), true;
    if (key == 'L' && shift == ctrl + shiftKey) return ToggleNoteSmallCaps(), true;
    if ((key == vk::Backspace && shift == ctrl) ||
        (key == vk::F1 && shift == 0 && host.setting(QStringLiteral("F1TopicalNotes"), 0).toInt() == 1)) {
      host.showTopicalNotesModally();
      t.setFocus();
      return true;
    }
    if (key == vk::F1 && shift == alt) {
      if (!host.showSharedWindow(QStringLiteral("BriefHelp"))) host.showOptionUnavailable();
      return true;
    }
    // The note's browser is the program's own choice: its legacy window
    // where the settings say so.
    if (key == 'B' && shift == alt) {
      if (!host.showSharedWindow(QStringLiteral("RunBrowser"))) runBrowser();
      return true;
    }
    if (key == vk::Insert && shift == ctrl) {
      // The note's fields are listed for looking only.
      host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
      host.setValue(QStringLiteral("FieldListFromNotePane"), 1);
      if (!host.showSharedWindow(QStringLiteral("FieldList"))) host.showOptionUnavailable();
      host.setValue(QStringLiteral("FieldListFromNotePane"), 0);
      host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
      t.setFocus();
      return true;
    }
  }
  if (main && (key == 'L' || key == 'R') && shift == ctrl + alt) {
    if (key == 'L') DockFormLeftOfMain(main, this, 1);
    else DockFormRightOfMain(main, this, 1);
    return true;
  }
  switch (key) {
    case vk::Escape: reject(); return true;
    case vk::Tab:
      if (shift != 0) break;
      // The word processor's note types the tab over the selection; the
      // text tool's never replaces a selection by one.
      if (!textToolForm()) return t.setSelText(QStringLiteral("\t")), true;
      if (t.selLength() > 0) return true;
      break;
    case vk::Subtract:
      if (shift == ctrl) return DoThisZoomOut(), true;
      break;
    case vk::Add:
      if (shift == ctrl) return DoThisZoomIn(), true;
      break;
    case vk::Enter:
      if (shift == ctrl || shift == ctrl + shiftKey) return InsertSeparatorLine(), true;
      break;
    case vk::F10:
      if (shift == alt) return host.showCustomPrograms(), true;
      break;
    case vk::F3:
      if (shift == ctrl) return t.setControlChars(!t.controlChars()), true;
      break;
    case vk::F5:
      if ((shift & alt) != 0) return BulletsNumberingDialog::run(t, this), true;
      break;
    case '1':
      if (shift == ctrl + shiftKey) return ChooseNoteColours(), true;
      if (shift == ctrl) return FontDialog::run(t, this), true;
      break;
    case '0':
      if (shift == ctrl) return FontDialog::run(t, this), true;
      break;
    case 'D':
      if (shift == ctrl + alt) return ToggleDesktop(), true;
      if (shift == ctrl) return InsertDateInNote(), true;
      break;
    case 'A':
      if (shift == ctrl) return t.setFocus(), t.selectAll(), true;
      break;
    case 'C':
      if (shift == ctrl) return t.setFocus(), t.copy(), true;
      break;
    case 'X':
      if (shift == ctrl) return t.setFocus(), t.cut(), true;
      if (shift == ctrl + alt) return explorerOnEntry(), true;
      break;
    case 'V':
      if (shift == ctrl) return t.setFocus(), t.paste(), true;
      break;
    case 'F':
      if (shift == ctrl) return FindReplaceDialog::run(t, this), true;
      break;
    case 'Y':
      if (shift == alt) return HighlightNoteSelection(), true;
      break;
    case 'R':
      if (shift == alt) return ShowRecycleBin(this), true;
      break;
    case 'B':
      if (shift == ctrl + shiftKey) return ToggleNoteBold(), true;
      if (shift == alt) return runBrowser(), true;
      break;
    case 'U':
      if (shift == ctrl + shiftKey) return ToggleNoteUnderline(), true;
      if (shift == alt) return host.followLinkInText(t, 0), true;
      break;
    case 'I':
      if (shift == ctrl + shiftKey) return ToggleNoteItalic(), true;
      break;
    case vk::Home:
      if (shift == ctrl + shiftKey) return ClearNoteCharFormat(), true;
      break;
    case 'S':
      if (shift == alt) return SwapCharsAtCaret(), true;
      break;
    case vk::F11:
      if ((shift & (ctrl + alt)) != 0) return host.showClock(), true;
      break;
    default: break;
  }
  return false;
}

bool frmTopicalList::eventFilter(QObject *watched, QEvent *event) {
  // Events may come while the window is still being built.
  if (!rtfTextNote || !TXTextControl1 || !ListView1 || !iGridListBar) return QDialog::eventFilter(watched, event);
  const bool inNote = watched == rtfTextNote->editor();
  const bool inPreview = watched == TXTextControl1->editor();
  // A menu's key runs its command whichever pane has the focus.
  if (event->type() == QEvent::ShortcutOverride && (inNote || inPreview || watched == txtFind)) {
    auto *k = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(k->modifiers() | k->key());
    // Ctrl+Y of the text tool's panes is their clip, not "Recycle &Bin".
    if (textToolForm() && (inNote || inPreview) && pressed == QKeySequence(Qt::CTRL | Qt::Key_Y)) {
      event->accept();
      return true;
    }
    // The file manager's Ctrl+Insert in the note lists the note's fields;
    // only in the list does it duplicate the entry.
    if (shelverForm() && inNote && pressed == QKeySequence(Qt::CTRL | Qt::Key_Insert)) {
      event->accept();
      return true;
    }
    if (actionForKey(findChildren<QAction *>(), k, true)) {
      event->ignore();
      return true;
    }
  }
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto *m = static_cast<QMouseEvent *>(event);
    if (m->button() == Qt::RightButton) {
      mnuPopupMenu->popup(m->globalPosition().toPoint());
      return true;
    }
  }
  if (watched == iGridListBar->viewport() && event->type() == QEvent::Leave) hoverBarRow(nullptr);
  if (watched == ListView1 && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End: ListView1_Click(); return true;
      default: break;
    }
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *keyEvent = static_cast<QKeyEvent *>(event);
  const KeyCode key = keyCodeOf(*keyEvent);
  if (watched == iGridListBar) {
    if ((key.key == vk::Space || key.key == vk::Enter) && key.shift == 0) {
      RunListBarCommand(iGridListBar->currentRow());
      return true;
    }
    if (commonPaneKey(key.key, key.shift)) return true;
    if (shelverForm() && key.shift == shift::Ctrl && key.key == 'J') return RunTextEditor(), true;
    if (shelverForm() && key.shift == shift::Ctrl && key.key == 'H') {
      Host &host = Host::current();
      if (!host.showSharedWindow(QStringLiteral("BriefHelp"))) host.showOptionUnavailable();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (watched == txtFind) {
    if ((key.key == vk::Enter && key.shift == 0) || (key.key == 'F' && key.shift == shift::Ctrl))
      return FindInPreview(), true;
    if (key.key == vk::Escape) return reject(), true;
    if (commonPaneKey(key.key, key.shift)) return true;
    return QDialog::eventFilter(watched, event);
  }
  if (inNote) {
    if (noteKey(key.key, key.shift)) return true;
    // Straight quotes typed become curly ones, whatever the program's
    // typing setting says of its other panes.
    const QString typed = keyEvent->text();
    if (typed == QLatin1String("\"") || typed == QLatin1String("'")) {
      const int code = SmartQuoteAtCaret(*rtfTextNote, typed.at(0).unicode());
      rtfTextNote->setSelText(QString(QChar(ansiToUnicode(static_cast<unsigned char>(code)))));
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (inPreview) {
    if (previewKey(key.key, key.shift)) return true;
    return QDialog::eventFilter(watched, event);
  }
  if (watched == ListView1 && (shelverForm() ? shelverListKey(key.key, key.shift) : listKey(key.key, key.shift)))
    return true;
  return QDialog::eventFilter(watched, event);
}

void frmTopicalList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  if (Host::current().setting(kMaximisedRole, 0).toInt() == 1) setWindowState(windowState() | Qt::WindowMaximized);
  restoreSplitters(false);
  ListView1_Click();
  ListView1->setFocus();
}

void frmTopicalList::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isVisible()) restoreSplitters(false);
}

void frmTopicalList::done(int r) {
  if (!closed_) {
    if (!previewMayGo(-1)) return;
    closed_ = true;
    Host &host = Host::current();
    if (recentMode_ != 0) {
      host.keepValue(QStringLiteral("TopicalRecentSelected"), std::max(selectedRow(), 0));
      if (recentMode_ == 1) StoreRecentList();
      saveWindowPlacement(this, kPlaceRole);
      QDialog::done(r);
      return;
    }
    host.keepValue(kSelectedValue, std::max(selectedRow(), 0));
    host.setSetting(kMaximisedRole, isMaximized() ? 1 : 0);
    // A list that has no file yet and holds nothing, without a note, leaves
    // no empty files behind; anything else is written.
    const bool nothingToKeep = !QFileInfo::exists(listPath_) && entries_.isEmpty() &&
                               !QFileInfo::exists(notePath_) && rtfTextNote->text().trimmed().isEmpty();
    // A list file that held no list is left as it is unless the list was
    // changed here (and then only when the user agrees).
    const bool keepUnreadable = unreadable_ && !changed_;
    const bool writeRows = !exitWithoutSaving_ && !keepUnreadable;
    // The note is text typed here and nowhere else: it is kept also when
    // the rows are not, be it that the user leaves them as they were on
    // disk (the file manager's exit without saving) or that their file
    // held no list.  Beside such a file only a note typed here makes one.
    const bool writeNoteToo = (!exitWithoutSaving_ || shelverForm()) && (!unreadable_ || rtfTextNote->dataChanged());
    if (!listPath_.isEmpty() && !nothingToKeep && (writeRows || writeNoteToo)) {
      const bool listSaved = !writeRows || (shelverForm() && listFileHoldsTheRows()) || SaveListFile();
      const bool noteSaved = !writeNoteToo || writeNote();
      // A list or note that could not be written is not dropped unasked:
      // No keeps the window, and what it holds, open.
      // (A file that held no list and that the user chose not to write
      // over is no failure.)
      const bool listLost = !listSaved && !unreadable_;
      if ((!noteSaved || listLost) &&
          msgBox(listLost ? QStringLiteral("Close the window without saving the list ?")
                          : QStringLiteral("Close the window without saving the note ?"),
                 mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes) {
        closed_ = false;
        return;
      }
    }
    if (!firstActivation_) keepSplitters();
    saveWindowPlacement(this, kPlaceRole);
    for (int c = 0; c < 4; ++c) host.setSetting(kColumnRoles[c], pixelsToTwips(ListView1->columnWidth(c)));
  }
  QDialog::done(r);
}

}  // namespace vh
