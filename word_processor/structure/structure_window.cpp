#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/sections_words_window.h"

#include <QDir>
#include <tuple>
#include <QHash>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QCoreApplication>
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/structure/find_in_tree_window.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"
#include "word_processor/text_stores/small_strings.h"
#include "word_processor/core/short_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/structure_action.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/core/text_receivers.h"
#include "common/platform/system/units.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
// Settings line of "Action for tree node": 1 a single click on a heading
// moves the text marker there.
constexpr int kStructureClickLine = 189;
// The window's place in the settings: width, height, top, left in twips.
constexpr int kStructureWidthLine = 185, kStructureHeightLine = 186, kStructureTopLine = 187,
              kStructureLeftLine = 188;
// The text pane: shown or not, the splitter's place, its colour and font.
constexpr int kCheckBoxesLine = 531, kNodeIconLine = 73;
constexpr int kTreeColourLine = 57, kTreeFontNameLine = 484, kTreeFontSizeLine = 485, kTreeFontStyleLine = 486;
constexpr int kPaneShownLine = 992, kPaneSplitLine = 936, kPaneColourLine = 58, kPaneFontNameLine = 167,
              kPaneFontSizeLine = 168;
// The caller code of the tool windows that write into the pane.
constexpr int kPaneCallerCode = 42;
// "&Highlight full row", and the window colour of "Button colo&ur" (0 or -1
// none), which the topical list's buttons share.
constexpr int kFullRowLine = 532, kWindowColourLine = line::TopicalButtonColour;

QString thousands(int n) { return n == 0 ? QString() : QLocale(QLocale::English).toString(n); }

}  // namespace

QString markerSetting(int lineNumber, const char *fallback) {
  const QString m = G().settings.text(lineNumber);
  return m.isEmpty() ? QString::fromUtf8(fallback) : m;
}

StructureState &structureState() {
  static StructureState state;
  return state;
}

QString noTocMarkersText(const QString &marker1, const QString &marker2, int selection) {
  return QStringLiteral("No Table of Contents markers in text.\t\r\n\r\nMarker 1:   ") + marker1 +
         QStringLiteral("\r\n\r\nMarker 2:   ") + marker2 + QStringLiteral("\r\n\r\nCurrent selected:   ") +
         (selection == 3 ? QStringLiteral("1 + 2") : QString::number(selection == 2 ? 2 : 1)) + QStringLiteral("\r\n");
}

frmDocStruct::frmDocStruct(TextControl *source, QWidget *parent, int origin)
    : QDialog(parent), source_(source), origin_(origin) {
  setObjectName(QStringLiteral("frmDocStruct"));
  ApplyWindowStyle(this);
  auto *grid = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  QMenu *tree = bar->addMenu(QStringLiteral("&Tree"));
  auto item = [&](QMenu *menu, const char *name, const QString &caption, const QString &keys, std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  item(tree, "mnuOpenTree", QStringLiteral("&Open up tree    ( Ctrl-RightArrow )"), QString(), [this] { OpenUpTree(); });
  item(tree, "mnuCloseTree", QStringLiteral("&Close up tree    ( Ctrl-LeftArrow )"), QString(), [this] { CloseUpTree(); });
  item(tree, "mnuGoto", QStringLiteral("Goto text position"), QStringLiteral("F12"), [this] { GotoSelectedHeading(); });
  item(tree, "mnuOutset", QStringLiteral("Return to &outset"), QStringLiteral("F9"), [this] { ReturnToOutset(); });
  item(tree, "mnuRefresh", QStringLiteral("Refresh tree &display"), QStringLiteral("F5"), [this] { Refresh(); });
  item(tree, "mnuToggleMarker", QStringLiteral("To&ggle markers for tree"), QStringLiteral("Ctrl+G"), [this] { ToggleMarker(); });
  // The marker dialog, the outputs, the section commands, the find window
  // and the display settings of this window are not part of this program.
  item(tree, "mnuMarker", QStringLiteral("&Marker for tree entries"), QString(), [this] { ShowMarkerDialog(); });
  QMenu *more = bar->addMenu(QStringLiteral("&Commands"));
  item(more, "mnuTextSections", QStringLiteral("Show &text sections"), QStringLiteral("F8"),
       [this] { frmSectionsWords::showModal(this); });
  item(more, "mnuTableOfContents", QStringLiteral("Table of Contents (with page nos)"), QStringLiteral("Ctrl+F5"), [this] {
    frmTableOfContents::showModal(this);
    close();
  });
  item(more, "mnuShowPdf", QStringLiteral("S&how tree as PDF"), QStringLiteral("F6"), [this] {
    BuildTreePdfText();
    ShowTreeAsPdf();
  });
  item(more, "mnuSaveTree", QStringLiteral("&Save tree to text file"), QStringLiteral("Ctrl+S"), [this] { SaveTreeToFile(); });
  item(more, "mnuTreeToClip", QStringLiteral("Tree to Windows clip&board"), QStringLiteral("Ctrl+B"), [this] { WriteTreeText(false); });
  item(more, "mnuTreeToText", QStringLiteral("Tree to text &window"), QStringLiteral("Ctrl+W"), [this] { WriteTreeText(true); });
  item(more, "mnuPageTotal", QStringLiteral("&Page total"), QStringLiteral("Ctrl+T"), [this] { SumPageReferences(true); });
  item(more, "mnuTextHelp", QStringLiteral("Text &help"), QStringLiteral("F1"), [] {
    HelpTopic() = QStringLiteral("6.1.1");
    ShowHelp(1);
    HelpTopic().clear();
  });
  item(more, "mnuSizeOfBranch", QStringLiteral("Size of &branch"), QStringLiteral("Ctrl+Shift+F8"), [this] { ShowBranchSize(); });
  item(more, "mnuCopyTreeLabels", QStringLiteral("Copy tree labels"), QStringLiteral("Shift+F6"), [this] { CopyTreeLabels(); });
  item(more, "mnuPlainCopySections", QStringLiteral("Plain copy text sections"), QStringLiteral("Ctrl+F6"), [this] { PlainCopySections(); });
  item(more, "mnuRtfCopySections", QStringLiteral("RTF copy text sections"), QStringLiteral("Ctrl+Shift+F6"), [this] { RtfCopySections(); });
  item(more, "mnuDeleteSections", QStringLiteral("Delete sections in text"), QString(), [this] { DeleteSectionsInText(); });

  item(more, "mnuViewTextInBox", QStringLiteral("&View text in box"), QStringLiteral("F4"), [this] { ToggleTextPane(); });
  item(more, "mnuRefreshTextView", QStringLiteral("&Refresh text view"), QString(), [this] {
    if (!textPaneShown()) return;
    LoadTextPane();
    SyncTextPane();
  });
  item(more, "mnuTextColour", QStringLiteral("&Colour for text"), QString(), [this] { ChooseTextColour(); });
  item(more, "mnuTextFont", QStringLiteral("&Font for text"), QString(), [this] { ChooseTextFont(); });
  item(more, "mnuTreeColour", QStringLiteral("&Colour for tree"), QString(), [this] { ChooseTreeColour(); });
  item(more, "mnuTreeFont", QStringLiteral("&Font for tree"), QString(), [this] { ChooseTreeFont(); });
  item(more, "mnuNodeIcon", QStringLiteral("&Node icon to use"), QStringLiteral("Ctrl+F4"), [this] { NextNodeIconSet(); });
  item(more, "mnuToggleSorting", QStringLiteral("Toggle &sorting"), QStringLiteral("Ctrl+Shift+F5"), [this] { ToggleSorting(); });
  item(more, "mnuShowCheckBoxes", QStringLiteral("Show check boxes"), QStringLiteral("F3"), [this] {
    G().settings.set(kCheckBoxesLine, G().settings.number(kCheckBoxesLine) == 1 ? 0 : 1);
    ApplyCheckBoxes();
  });
  item(more, "mnuSelectAllBoxes", QStringLiteral("Select all check boxes"), QStringLiteral("Shift+F3"), [this] {
    if (sectionCommandAllowed()) TickAll(true);
  });
  item(more, "mnuDeselectAllBoxes", QStringLiteral("Deselect all boxes"), QStringLiteral("Ctrl+Shift+F3"), [this] {
    if (sectionCommandAllowed()) TickAll(false);
  });
  item(more, "mnuFindInTree", QStringLiteral("&Find string in tree    ( Ctrl-F )"), QStringLiteral("Ctrl+F"),
       [this] { FindStringInTree(); });
  item(more, "mnuTreeInfo", QStringLiteral("Information on tree"), QStringLiteral("Ctrl+I"),
       [this] { frmVeryShortText::showModal(treeInfoText(), this); });
  item(more, "mnuResizeRight", QStringLiteral("Resize to &right    ( Ctrl-Alt-R )"), QStringLiteral("Ctrl+Alt+R"), [this] {
    if (QWidget *m = Host::current().mainWindow()) DockFormRightOfMain(m, this, 1);
    treeEntries->setFocus();
  });
  item(more, "mnuResizeLeft", QStringLiteral("Resize to &left    ( Ctrl-Alt-L )"), QStringLiteral("Ctrl+Alt+L"), [this] {
    if (QWidget *m = Host::current().mainWindow()) DockFormLeftOfMain(m, this, 1);
    treeEntries->setFocus();
  });
  item(more, "mnuViewClipboard", QStringLiteral("View &Windows clipboard"), QStringLiteral("Ctrl+Shift+F9"),
       [this] { ViewWindowsClipboard(); });
  item(more, "mnuButtonColour", QStringLiteral("Button colo&ur"), QString(), [this] { ChooseButtonColour(); });
  item(more, "mnuHighlightFullRow", QStringLiteral("&Highlight full row"), QStringLiteral("Ctrl+F8"),
       [this] { ToggleFullRow(); });
  item(more, "mnuTreeNodeAction", QStringLiteral("Action for tree node"), QString(), [this] {
    const bool shownWithPane = keptSingleClick_ >= 0;
    const bool on = AskAutoRelocate(shownWithPane ? keptSingleClick_ == 1 : structureState().SingleClick, true, this);
    // While the pane shows the answer waits aside: it takes effect when the
    // pane is hidden (relocation is off while it shows).
    if (shownWithPane) keptSingleClick_ = on ? 1 : 0;
    else structureState().SingleClick = on;
    G().settings.set(kStructureClickLine, on ? 1 : 0);
  });
  item(tree, "mnuCloseWindow", QStringLiteral("&Close window"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  ApplyMenuFont(bar);

  treeEntries = objectNamed(new QTreeWidget(this), "treeEntries");
  outline.tree = treeEntries;
  treeEntries->setHeaderHidden(true);
  treeEntries->setContextMenuPolicy(Qt::CustomContextMenu);
  imgSplitH = objectNamed(new QSplitter(Qt::Vertical, this), "imgSplitH");
  imgSplitH->setChildrenCollapsible(false);
  imgSplitH->addWidget(treeEntries);
  // The pane with its button bar, ruler and status bar, the margin strip
  // beside them.
  paneArea = objectNamed(new QWidget(this), "paneArea");
  txtSection = objectNamed(new TextControl(paneArea), "txtSection");
  makeTextBars(paneArea, txtSection, TXButtonBar1, TXRuler1, TXStatusBar1);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXStatusBar1->setCaptions(QStringLiteral("Line: "), QStringLiteral("Col: "), QStringLiteral("Section: "),
                            QStringLiteral("Page: "));
  // Its four panels only.
  for (QLabel *other : {TXStatusBar1->lblZoom, TXStatusBar1->lblLength}) other->hide();
  lblLeftMargin = objectNamed(new QLabel(paneArea), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(twipsToPixels(240));
  lblLeftMargin->setAutoFillBackground(true);
  {
    auto *row = new QHBoxLayout(paneArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(lblLeftMargin);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TXButtonBar1);
    column->addWidget(TXRuler1);
    column->addWidget(txtSection, 1);
    column->addWidget(TXStatusBar1);
    row->addLayout(column, 1);
  }
  imgSplitH->addWidget(paneArea);
  // Neither side comes nearer than 40 pixels to the window's edge.
  treeEntries->setMinimumHeight(40);
  paneArea->setMinimumHeight(40);
  paneArea->hide();
  {
    // The pane writes in the menu font; its colour is the pane's setting.
    txtSection->editor()->document()->setDefaultFont(bar->font());
    const long colour = long(G().settings.number(kPaneColourLine));
    if (colour > 0) paintPaneColour(colour);
    // The page view's background: dark or light as the program shows it.
    txtSection->setDarkPageBackground(G().settings.number(line::DarkPageBackground) == 1);
  }
  AttachSmartQuotes(txtSection, true);
  txtSection->editor()->installEventFilter(this);
  connect(treeEntries, &QTreeWidget::currentItemChanged, this, [this] { SyncTextPane(); });
  grid->addWidget(imgSplitH, 0, 0, 1, 4);
  lblInfo = objectNamed(new QLabel(this), "lblInfo");
  lblCurrInfo = objectNamed(new QLabel(this), "lblCurrInfo");
  grid->addWidget(lblInfo, 1, 0, 1, 2);
  grid->addWidget(lblCurrInfo, 1, 2, 1, 2);
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  // Alt+T and Alt+C open the menus and Alt+R and Alt+L work the tree's
  // depth: no button takes those keys, nor one that another button has.
  cmdOpenTree = button("cmdOpenTree", QStringLiteral("Open +"), [this] { OpenUpTree(); });
  cmdCloseTree = button("cmdCloseTree", QStringLiteral("Close -"), [this] { CloseUpTree(); });
  cmdGotoTextPoint = button("cmdGotoTextPoint", QStringLiteral("&Goto"), [this] { GotoSelectedHeading(); });
  cmdOutset = button("cmdOutset", QStringLiteral("O&utset"), [this] { ReturnToOutset(); });
  cmdRefresh = button("cmdRefresh", QStringLiteral("Refresh"), [this] { Refresh(); });
  cmdToggleMarker = button("cmdToggleMarker", QStringLiteral("&Marker"), [this] { ToggleMarker(); });
  cmdCloseWindow = button("cmdCloseWindow", QStringLiteral("E&xit"), [this] { close(); });
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), [this] { CentreOnScreen(); });
  cmdSave = button("cmdSave", QStringLiteral("&Save"), [this] { SaveTreeToFile(); });
  cmdInfo = button("cmdInfo", QStringLiteral("&Info"), [this] { frmVeryShortText::showModal(treeInfoText(), this); });
  cmdToClip = button("cmdToClip", QStringLiteral("Clipboard"), [this] { WriteTreeText(false); });
  cmdTreeToText = button("cmdTreeToText", QStringLiteral("Text"), [this] { WriteTreeText(true); });
  cmdPageTotal = button("cmdPageTotal", QStringLiteral("&Pages"), [this] { SumPageReferences(true); });
  cmdShowText = button("cmdShowText", QStringLiteral("&View"), [this] { ToggleTextPane(); });
  cmdSizeOfBranch = button("cmdSizeOfBranch", QStringLiteral("Branch"), [this] { ShowBranchSize(); });
  cmdFormattedCopySections = button("cmdFormattedCopySections", QStringLiteral("Copy"), [this] { RtfCopySections(); });
  // These buttons run their menu entries, so both stay one command.
  auto menuButton = [&](const char *name, const QString &caption, const char *menuItem) {
    const QString item = QLatin1String(menuItem);
    return button(name, caption, [this, item] {
      if (QAction *a = findChild<QAction *>(item)) a->trigger();
    });
  };
  cmdShowPDF = menuButton("cmdShowPDF", QStringLiteral("PDF"), "mnuShowPdf");
  cmdViewClipboard = menuButton("cmdViewClipboard", QStringLiteral("View clip"), "mnuViewClipboard");
  cmdTreeIcon = menuButton("cmdTreeIcon", QStringLiteral("Icons"), "mnuNodeIcon");
  cmdSort = menuButton("cmdSort", QStringLiteral("Sort"), "mnuToggleSorting");
  cmdTreeColour = menuButton("cmdTreeColour", QStringLiteral("Tree colour"), "mnuTreeColour");
  cmdTreeFont = menuButton("cmdTreeFont", QStringLiteral("Tree font"), "mnuTreeFont");
  cmdTextColour = menuButton("cmdTextColour", QStringLiteral("Text colour"), "mnuTextColour");
  cmdTextFont = menuButton("cmdTextFont", QStringLiteral("Text font"), "mnuTextFont");
  cmdCheckBoxes = menuButton("cmdCheckBoxes", QStringLiteral("Checks"), "mnuShowCheckBoxes");
  cmdSeekerInTree = menuButton("cmdSeekerInTree", QStringLiteral("Find"), "mnuFindInTree");
  cmdAction = menuButton("cmdAction", QStringLiteral("Action"), "mnuTreeNodeAction");
  cmdShowStats = menuButton("cmdShowStats", QStringLiteral("Sections"), "mnuTextSections");
  txtPageTotal = objectNamed(new QLabel(this), "txtPageTotal");
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  {
    auto *strip = new QGridLayout(Picture1);
    strip->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    for (QPushButton *b : {cmdOpenTree, cmdCloseTree, cmdGotoTextPoint, cmdOutset}) {
      b->setParent(Picture1);
      strip->addWidget(b, 0, column++);
    }
    column = 0;
    for (QPushButton *b : {cmdRefresh, cmdToggleMarker, cmdCentreOnScreen, cmdCloseWindow}) {
      b->setParent(Picture1);
      strip->addWidget(b, 1, column++);
    }
    column = 0;
    for (QPushButton *b : {cmdSave, cmdInfo, cmdToClip, cmdTreeToText}) {
      b->setParent(Picture1);
      strip->addWidget(b, 2, column++);
    }
    column = 0;
    for (QPushButton *b : {cmdPageTotal, cmdShowText, cmdSizeOfBranch, cmdFormattedCopySections}) {
      b->setParent(Picture1);
      strip->addWidget(b, 3, column++);
    }
    int row = 4;
    column = 0;
    for (QPushButton *b : {cmdShowPDF, cmdViewClipboard, cmdTreeIcon, cmdSort, cmdTreeColour, cmdTreeFont, cmdTextColour,
                           cmdTextFont, cmdCheckBoxes, cmdSeekerInTree, cmdAction, cmdShowStats}) {
      b->setParent(Picture1);
      strip->addWidget(b, row, column++);
      if (column == 4) {
        column = 0;
        ++row;
      }
    }
    txtPageTotal->setParent(Picture1);
    strip->addWidget(txtPageTotal, row, 0, 1, 4);
  }
  grid->addWidget(Picture1, 2, 0, 1, 4);
  connect(treeEntries, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *i) {
    NodeClick(i);
    ShowCurrentNodeInfo();
  });
  connect(treeEntries, &QTreeWidget::itemDoubleClicked, this, [this] { GotoSelectedHeading(); });
  connect(treeEntries, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    ShowCurrentNodeInfo();
    QMenu popup(this);
    popup.addAction(QStringLiteral("Goto position"), this, [this] { GotoSelectedHeading(); });
    popup.addAction(QStringLiteral("To outset"), this, [this] { ReturnToOutset(); });
    popup.addAction(QStringLiteral("Refresh"), this, [this] { Refresh(); });
    popup.addAction(QStringLiteral("Find string"), this, [this] { FindStringInTree(); });
    popup.addAction(QStringLiteral("Save to file"), this, [this] { SaveTreeToFile(); });
    popup.addAction(QStringLiteral("Info on tree"), this, [this] { frmVeryShortText::showModal(treeInfoText(), this); });
    popup.addAction(QStringLiteral("To clipboard"), this, [this] { WriteTreeText(false); });
    popup.addAction(QStringLiteral("View text box"), this, [this] { ToggleTextPane(); });
    popup.addAction(QStringLiteral("Show as PDF"), this, [this] {
      BuildTreePdfText();
      ShowTreeAsPdf();
    });
    popup.addAction(QStringLiteral("Text sections"), this, [this] { frmSectionsWords::showModal(this); });
    popup.addAction(QStringLiteral("Size of branch"), this, [this] { ShowBranchSize(); });
    popup.addAction(QStringLiteral("Check boxes"), this, [this] {
      G().settings.set(kCheckBoxesLine, G().settings.number(kCheckBoxesLine) == 1 ? 0 : 1);
      ApplyCheckBoxes();
    });
    popup.addAction(QStringLiteral("Copy sections"), this, [this] { RtfCopySections(); });
    popup.addAction(QStringLiteral("Exit this level"), this, [this] { close(); });
    popup.exec(treeEntries->viewport()->mapToGlobal(at));
  });
  treeEntries->installEventFilter(this);

  StructureState &st = structureState();
  st.SingleClick = G().settings.number(kStructureClickLine) == 1;
  st.NodeIconSet = std::clamp(int(G().settings.number(kNodeIconLine)), 0, 4);
  ShownDepth = 1;
  ApplyFullRow();
  BuildStructureTree();
  ApplyTreeFont();
  Outset = source_ ? source_->selStart() : 0;
  const ScribeSettings &settings = G().settings;
  if (settings.number(kStructureWidthLine) > 0 && settings.number(kStructureHeightLine) > 0) {
    applyPlacement(this, {int(settings.number(kStructureLeftLine)), int(settings.number(kStructureTopLine)),
                          int(settings.number(kStructureWidthLine)), int(settings.number(kStructureHeightLine))});
  } else if (st.Placement.isValid()) {
    setGeometry(st.Placement);
  } else {
    resize(520, 560);
  }
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  selectHeadingNamed(st.Heading);
  // The side text box has no file name of its own.
  DocumentWindowBase *w = origin_ == 49 ? nullptr : ActiveDocument();
  QString caption = origin_ == 1 ? st.SourceCaption : w ? w->caption() : QString();
  caption = caption.mid(std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/'))) + 1);
  setWindowTitle(QStringLiteral("Structure of text: ") + caption);
  // A pane shown from its setting leaves the single-click setting alone.
  if (G().settings.number(kPaneShownLine) == 1 && !nodes_.isEmpty()) {
    paneArea->show();
    LoadTextPane();
    SyncTextPane();
  }
  // Never smaller than 6400 x 3000 twips.
  setMinimumSize(twipsToPixels(6400), twipsToPixels(3000));
  ApplyButtonColours();
}

namespace {
// The source's text and its caret, as a string index from 1: the tree
// counts in the text, the control counts a pair once.
void takeText(StructureState &st, const TextControl &source) {
  st.StructureText = source.text();
  st.StructureCaret = int(StringPositions(st.StructureText).index(source.selStart())) + 1;
}

// The hand-over before a showing: the text and caret of the source (none
// when the caller has put them in already), no heading chosen yet, and the
// markers the tree reads (1 marker 1, 2 marker 2, 3 both).
StructureState &handOver(const TextControl *source) {
  StructureState &st = structureState();
  if (source) takeText(st, *source);
  st.StructureChosenStart = -1;
  const int selection = int(G().settings.number(line::TocMarkerSelection));
  st.MarkerSelection = selection >= 1 && selection <= 3 ? selection : 1;
  return st;
}
}  // namespace

void frmDocStruct::showForActiveText(QWidget *parent) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  TextControl *t = w->TXTextControl1;
  StructureState &st = handOver(t);
  frmDocStruct window(t, parent ? parent : Host::current().mainWindow());
  runModal(window);
  if (st.StructureChosenStart >= 0 && w) {
    w->TXTextControl1->setSelStart(st.StructureChosenStart);
    w->TXTextControl1->setSelLength(st.StructureChosenLength);
  }
}

void frmDocStruct::showForHandedText(QWidget *parent, TextControl *source) {
  handOver(nullptr);
  frmDocStruct window(source, parent ? parent : Host::current().mainWindow(), 1);
  runModal(window);
}

void frmDocStruct::showForTextBox(TextControl *box, QWidget *parent) {
  handOver(box);
  frmDocStruct window(box, parent ? parent : Host::current().mainWindow(), 49);
  runModal(window);
}

QTreeWidgetItem *frmDocStruct::node(int n) const { return outline.node(n); }

int frmDocStruct::nodeNumber(const QTreeWidgetItem *item) const { return outline.nodeNumber(item); }

void frmDocStruct::LoadNodeIcons() {
  static const char *files[5][4] = {
      {"BookClosed.ico", "BookOpen.ico", nullptr, nullptr},
      {"ArrowClosed.ico", "ArrowOpen.ico", nullptr, nullptr},
      {"MacFolder_16_closed.ico", "MacFolder_16_open.ico", nullptr, nullptr},
      {"FolderClosed.ico", "FolderOpen.ico", nullptr, nullptr},
      {"FolderClosed.ico", "FolderOpen.ico", "BookClosed.ico", "BookOpen.ico"},
  };
  const int set = std::clamp(structureState().NodeIconSet, 0, 4);
  for (int i = 0; i < 4; ++i) {
    images_[i] = QIcon();
    if (!files[set][i]) continue;
    images_[i] = structureNodePicture(G().programFolder, QLatin1String(files[set][i]));
  }
}

void frmDocStruct::BuildStructureTree() {
  StructureState &st = structureState();
  const QString m1 = markerSetting(line::TocMarker, "\u00A7"), m2 = markerSetting(line::SecondOutlineMarker, "#");
  // The heading at the caret, to be selected after the build.
  indices_ = StringPositions(st.StructureText);
  const QString atCaret = headingAtCaret(st.StructureText, st.StructureCaret, m1);
  if (!atCaret.isNull()) st.Heading = atCaret;
  treeEntries->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadNodeIcons();
  // An empty marker setting stands for no marker at all.
  const HeadingScan scan = scanHeadings(st.StructureText, G().settings.text(line::TocMarker).isEmpty() ? QString() : m1,
                                        G().settings.text(line::SecondOutlineMarker).isEmpty() ? QString() : m2,
                                        st.MarkerSelection);
  const bool twoSets = st.NodeIconSet == 4;
  outline.fill(scan, [&](int n, const Heading &h) { return twoSets && h.level >= 2 && n > 1 ? images_[2] : images_[0]; });
  std::copy(std::begin(scan.counts), std::end(scan.counts), Counts);
  Deepest = scan.deepest;
  QApplication::restoreOverrideCursor();
  if (nodes_.isEmpty()) {
    msgBox(noTocMarkersText(G().settings.text(line::TocMarker), G().settings.text(line::SecondOutlineMarker), st.MarkerSelection),
           mb::OkOnly | mb::Exclamation, QString(), this);
    FocusActiveText();
  }
  BuildTreeInfo();
  SumPageReferences(false);
  ApplyCheckBoxes();
  ApplyTreeColour();
  sorted_ = false;
  ShownDepth = st.ShownDepth + 1;
  outline.expandAbove(ShownDepth);
  treeEntries->show();
  outline.select(1);
  ShowCurrentNodeInfo();
}

void frmDocStruct::ExpandToLevel() {
  const QString remembered = treeEntries->currentItem() ? treeEntries->currentItem()->text(0) : QString();
  treeEntries->hide();
  ShownDepth = std::min(ShownDepth, outline.deepestLevel());
  outline.expandAbove(ShownDepth);
  const int target = outline.expansionTarget(remembered, ShownDepth);
  treeEntries->show();
  outline.select(target);
  treeEntries->setFocus();
  ShowCurrentNodeInfo();
}

void frmDocStruct::OpenUpTree() {
  ++ShownDepth;
  ExpandToLevel();
}

void frmDocStruct::CloseUpTree() {
  if (ShownDepth <= 1) return;
  --ShownDepth;
  ExpandToLevel();
}

std::pair<int, int> frmDocStruct::titlePlace(int n) const {
  if (!node(n)) return {0, 0};
  const qsizetype start = treePosition.value(n - 1).toInt() + 1;
  const int from = controlPosition(start);
  return {from, controlPosition(start + node(n)->text(0).size()) - from};
}

void frmDocStruct::selectInSource(int n) {
  if (!source_ || !node(n)) return;
  const auto [from, length] = titlePlace(n);
  source_->setSelStart(from);
  source_->setSelLength(length);
  // The side text box is not scrolled.
  if (origin_ != 49) source_->editor()->ensureCursorVisible();
}

void frmDocStruct::NodeClick(QTreeWidgetItem *item) {
  if (structureState().SingleClick) selectInSource(nodeNumber(item));
}

void frmDocStruct::GotoSelectedHeading() {
  StructureState &st = structureState();
  const int n = nodeNumber(treeEntries->currentItem());
  if (n == 0) return;
  std::tie(st.StructureChosenStart, st.StructureChosenLength) = titlePlace(n);
  FocusActiveText();
  selectInSource(n);
  // Built anew at each opening: the window goes once a heading is chosen.
  close();
}

void frmDocStruct::ReturnToOutset() {
  if (source_) {
    source_->setSelStart(Outset);
    source_->editor()->ensureCursorVisible();
  }
  close();
}

bool frmDocStruct::selectHeadingNamed(const QString &text) {
  const int n = outline.firstTitled(text);
  if (n == 0) return false;
  outline.select(n);
  selectInSource(n);
  ShowCurrentNodeInfo();
  return true;
}

void frmDocStruct::Refresh() {
  StructureState &st = structureState();
  if (source_) takeText(st, *source_);
  const QString remembered = treeEntries->currentItem() ? treeEntries->currentItem()->text(0) : QString();
  const int depth = ShownDepth;
  BuildStructureTree();
  ShownDepth = depth;
  ExpandToLevel();
  selectHeadingNamed(remembered);
  // The pane shows the text as it is now, not the copy the old tree's
  // positions were taken from.
  paneLoaded_ = false;
  SyncTextPane();
}

void frmDocStruct::ShowMarkerDialog() {
  // Markers only: the dialog takes no level here.
  SetDialogStatus(22);
  frmEnterToC::showModal(this);
  SetDialogStatus(0);
  StructureState &st = structureState();
  const int selection = int(G().settings.number(line::TocMarkerSelection));
  st.MarkerSelection = selection >= 1 && selection <= 3 ? selection : 1;
  BuildStructureTree();
  treeEntries->setFocus();
}

void frmDocStruct::ToggleMarker() {
  StructureState &st = structureState();
  st.MarkerSelection = st.MarkerSelection == 1 ? 2 : 1;
  G().settings.set(line::TocMarkerSelection, st.MarkerSelection);
  BuildStructureTree();
  treeEntries->setFocus();
}

void frmDocStruct::ShowCurrentNodeInfo() {
  const QTreeWidgetItem *current = treeEntries->currentItem();
  int terminal = 0;
  for (const QTreeWidgetItem *n : nodes_) {
    if (n->childCount() == 0) ++terminal;
    if (n == current) break;
  }
  lblCurrInfo->setText(QStringLiteral("Current:  ") +
                       (current && current->childCount() == 0 ? QString::number(terminal) : QStringLiteral("---")));
}

QString frmDocStruct::treeInfoText() const {
  int terminal = 0;
  for (const QTreeWidgetItem *n : nodes_) terminal += n->childCount() == 0;
  const DocumentWindowBase *w = ActiveDocument();
  QString caption = w ? w->caption() : QString();
  caption = caption.mid(std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/'))) + 1);
  QString text = QStringLiteral("\r\nCurrent text:  ") + caption + QStringLiteral("\r\n\r\nAll nodes:  ") +
                 thousands(int(nodes_.size())) + QStringLiteral("\r\nTerminal nodes:  ") + thousands(terminal) +
                 QStringLiteral("\r\nLayers in tree:  ") + QString::number(nodes_.isEmpty() ? 0 : Deepest) +
                 QStringLiteral("\r\n");
  int counted[8] = {};
  for (int level : Levels) counted[std::clamp(level, 1, 7)]++;
  for (int k = 1; !nodes_.isEmpty() && k <= Deepest && k <= 7; ++k)
    text += QStringLiteral("Layer ") + QString::number(k) + QStringLiteral(" nodes:  ") + QString::number(counted[k]) +
            QStringLiteral("\r\n");
  return text;
}

void frmDocStruct::BuildTreeInfo() {
  int terminal = 0;
  for (const QTreeWidgetItem *n : nodes_) terminal += n->childCount() == 0;
  lblInfo->setText(QStringLiteral("Tree nodes: ") + thousands(int(nodes_.size())) + QStringLiteral(" (terminal: ") +
                   thousands(terminal) + QLatin1Char(')'));
}

bool frmDocStruct::eventFilter(QObject *watched, QEvent *event) {
  if (txtSection && watched == txtSection->editor()) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      auto *k = static_cast<QKeyEvent *>(event);
      if (event->type() == QEvent::KeyPress && paneKey(k)) return true;
      // The pane's own keys come before the window's menu keys.
      const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
      const int key = k->key();
      const bool own = (m == Qt::ControlModifier &&
                        (key == Qt::Key_U || key == Qt::Key_A || key == Qt::Key_F || key == Qt::Key_F3 ||
                         key == Qt::Key_R || key == Qt::Key_F5 || key == Qt::Key_Y || key == Qt::Key_9)) ||
                       (m == (Qt::ControlModifier | Qt::AltModifier) &&
                        (key == Qt::Key_V || key == Qt::Key_X || key == Qt::Key_D || key == Qt::Key_Y)) ||
                       (m == (Qt::ControlModifier | Qt::ShiftModifier) &&
                        (key == Qt::Key_B || key == Qt::Key_I || key == Qt::Key_U || key == Qt::Key_T)) ||
                       (m == Qt::AltModifier && key == Qt::Key_F3);
      if (event->type() == QEvent::ShortcutOverride && own) {
        event->accept();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }
  if (watched != treeEntries) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    // The tree's own arrow handling would fight the level keys.
    auto *k = static_cast<QKeyEvent *>(event);
    if ((k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return true;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
    if (k->key() == Qt::Key_F7 && k->modifiers() == Qt::NoModifier) {
      Host::current().showWallpaper();
      return true;
    }
  }
  if (event->type() != QEvent::KeyRelease) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers();
  const bool ctrlOrAlt = mods & (Qt::ControlModifier | Qt::AltModifier);
  const bool keypad = mods & Qt::KeypadModifier;
  ShowCurrentNodeInfo();
  const bool altAlone = (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
  if (k->key() == Qt::Key_V && (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) ==
                                   (Qt::ControlModifier | Qt::AltModifier)) {
    ViewWindowsClipboard();
    return true;
  }
  if ((k->key() == Qt::Key_R && altAlone) || (k->key() == Qt::Key_Right && ctrlOrAlt) ||
      (k->key() == Qt::Key_Plus && keypad)) {
    OpenUpTree();
    return true;
  }
  if ((k->key() == Qt::Key_L && altAlone) || (k->key() == Qt::Key_Left && ctrlOrAlt) ||
      (k->key() == Qt::Key_Minus && keypad)) {
    CloseUpTree();
    return true;
  }
  if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
    GotoSelectedHeading();
    return true;
  }
  // The window beside or over the main window.
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    QWidget *mainWindow = Host::current().mainWindow();
    if (k->key() == Qt::Key_L && mainWindow) return DockFormLeftOfMain(mainWindow, this, 0), true;
    if (k->key() == Qt::Key_R && mainWindow) return DockFormRightOfMain(mainWindow, this, 0), true;
    if (k->key() == Qt::Key_F2) return CentreFormOnMain(this, 0), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmDocStruct::FindStringInTree() {
  findInTreeState().FindInTreeMode = kFindInTreeHeadings;
  frmFindTextInTree::showModal(treeEntries, nullptr, this);
  ShowCurrentNodeInfo();
  treeEntries->setFocus();
}

void frmDocStruct::ApplyTreeFont() {
  const ScribeSettings &s = G().settings;
  if (s.text(kTreeFontNameLine).isEmpty()) return;
  QFont f(s.text(kTreeFontNameLine));
  if (s.number(kTreeFontSizeLine) > 0) f.setPointSize(int(s.number(kTreeFontSizeLine)));
  const int style = s.text(kTreeFontStyleLine).toInt();
  f.setBold(style == 1 || style == 3);
  f.setItalic(style == 2 || style == 3);
  treeEntries->setFont(f);
  // The two count labels one point smaller.
  QFont small = f;
  if (f.pointSize() > 1) small.setPointSize(f.pointSize() - 1);
  lblInfo->setFont(small);
  lblCurrInfo->setFont(small);
}

void frmDocStruct::ApplyTreeColour() {
  const long colour = G().settings.number(kTreeColourLine);
  if (colour <= 0) return;
  QPalette p = treeEntries->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  treeEntries->setPalette(p);
  for (QTreeWidgetItem *n : nodes_) n->setBackground(0, colourFromValue(colour));
}

void frmDocStruct::ChooseTreeFont() {
  const std::optional<QFont> chosen = ChooseFont(this, treeEntries->font());
  if (!chosen || chosen->family().isEmpty()) return;
  ScribeSettings &s = G().settings;
  s.set(kTreeFontNameLine, chosen->family());
  s.set(kTreeFontSizeLine, std::max(1, chosen->pointSize()));
  const int style = chosen->bold() && chosen->italic() ? 3 : chosen->italic() ? 2 : chosen->bold() ? 1 : 0;
  s.set(kTreeFontStyleLine, QString::number(style));
  ApplyTreeFont();
  treeEntries->setFocus();
}

void frmDocStruct::ChooseTreeColour() {
  const long chosen = PickColour(this, true, colourValue(treeEntries->palette().color(QPalette::Base)));
  if (chosen < 0) return;
  G().settings.set(kTreeColourLine, qint64(chosen));
  ApplyTreeColour();
}

void frmDocStruct::ChooseTextColour() {
  const long chosen = PickColour(this, false, colourValue(txtSection->editor()->palette().color(QPalette::Base)));
  if (chosen < 0) return;
  G().settings.set(kPaneColourLine, qint64(chosen));
  paintPaneColour(chosen);
}

void frmDocStruct::paintPaneColour(long colour) {
  txtSection->setTextBkColor(colour);
  QPalette p = lblLeftMargin->palette();
  p.setColor(QPalette::Window, colourFromValue(colour));
  lblLeftMargin->setPalette(p);
}

void frmDocStruct::ApplyFullRow() {
  // The selection's colour reaches from the tree's left edge, over the
  // indent and the branch lines, as a full row.
  treeEntries->setStyleSheet(G().settings.number(kFullRowLine) == 1
                                 ? QStringLiteral("QTreeView { show-decoration-selected: 1; }")
                                 : QStringLiteral("QTreeView { show-decoration-selected: 0; }"));
}

void frmDocStruct::ToggleFullRow() {
  G().settings.set(kFullRowLine, G().settings.number(kFullRowLine) == 1 ? 0 : 1);
  ApplyFullRow();
  treeEntries->setFocus();
}

void frmDocStruct::ChooseButtonColour() {
  ScribeSettings &s = G().settings;
  const long kept = long(s.number(kWindowColourLine));
  const long chosen = PickColour(this, false, kept <= 0 ? colourValue(palette().color(QPalette::Window)) : kept);
  if (chosen < 0) return;
  s.set(kWindowColourLine, qint64(chosen));
  ApplyButtonColours();
}

void frmDocStruct::ApplyButtonColours() {
  const ScribeSettings &s = G().settings;
  const long colour = long(s.number(kWindowColourLine));
  // -1 is no colour; so is 0, the value of a new settings file.
  if (colour <= 0 || s.number(line::Windows10Style) == 1 || s.number(line::ButtonColours) != 1) return;
  auto paint = [](QWidget *w, QPalette::ColorRole role, long value) {
    QPalette p = w->palette();
    p.setColor(role, colourFromValue(value));
    w->setPalette(p);
  };
  setAutoFillBackground(true);
  paint(this, QPalette::Window, colour);
  Picture1->setAutoFillBackground(true);
  paint(Picture1, QPalette::Window, colour);
  for (QPushButton *b : findChildren<QPushButton *>())
    if (b->objectName().compare(QLatin1String("cmdExit"), Qt::CaseInsensitive) != 0) paint(b, QPalette::Button, colour);
  paint(cmdCloseWindow, QPalette::Button, 0xF7FFFF);
}

void frmDocStruct::CentreOnScreen() {
  QWidget *m = Host::current().mainWindow();
  if (isMaximized()) showNormal();
  if (m) {
    const QRect main = m->frameGeometry();
    resize(main.width() * 95 / 100, main.height() * 95 / 100);
    CentreFormOnMain(this, 0);
  }
  treeEntries->setFocus();
}

void frmDocStruct::ViewWindowsClipboard() {
  Host &h = Host::current();
  h.DialogResult = 99;
  h.showClipboardViewer();
  h.DialogResult = 0;
  treeEntries->setFocus();
}

void frmDocStruct::ExploreDocumentFolder() {
  const DocumentWindowBase *w = ActiveDocument();
  const QString caption = w ? w->caption() : QString();
  const int cut = int(std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/'))));
  QString folder = cut > 0 ? caption.left(cut) : QString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::currentPath();
  const QString current = QDir::currentPath();
  ExploreFolder(folder, this);
  QDir::setCurrent(current);
}

void frmDocStruct::ChooseTextFont() {
  ScribeSettings &s = G().settings;
  QFont initial(s.text(kPaneFontNameLine).isEmpty() ? QStringLiteral("Cambria") : s.text(kPaneFontNameLine));
  if (s.number(kPaneFontSizeLine) > 0) initial.setPointSize(int(s.number(kPaneFontSizeLine)));
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (!chosen || chosen->family().isEmpty()) return;
  s.set(kPaneFontNameLine, chosen->family());
  s.set(kPaneFontSizeLine, std::max(1, chosen->pointSize()));
  txtSection->editor()->document()->setDefaultFont(*chosen);
  txtSection->setFontName(chosen->family());
  txtSection->setFontSize(std::max(1, chosen->pointSize()));
}

void frmDocStruct::NextNodeIconSet() {
  StructureState &st = structureState();
  const int was = st.NodeIconSet;
  st.NodeIconSet = (was + 1) % 5;
  G().settings.set(kNodeIconLine, st.NodeIconSet);
  // Set 4 draws its deeper headings apart, so going to it or from it builds
  // the tree anew; the other steps change the pictures only.
  if (was >= 3) {
    const QString remembered = treeEntries->currentItem() ? treeEntries->currentItem()->text(0) : QString();
    BuildStructureTree();
    selectHeadingNamed(remembered);
  } else {
    LoadNodeIcons();
    for (QTreeWidgetItem *n : nodes_)
      if (!n->text(0).isEmpty()) n->setIcon(0, images_[0]);
  }
  treeEntries->setFocus();
}

void frmDocStruct::ApplyCheckBoxes() {
  const bool shown = G().settings.number(kCheckBoxesLine) == 1;
  for (QTreeWidgetItem *n : nodes_) {
    if (shown && n->data(0, Qt::CheckStateRole).isNull()) n->setCheckState(0, Qt::Unchecked);
    else if (!shown) n->setData(0, Qt::CheckStateRole, QVariant());
  }
}

void frmDocStruct::TickAll(bool on) {
  if (G().settings.number(kCheckBoxesLine) != 1) return;
  for (QTreeWidgetItem *n : nodes_) n->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmDocStruct::ToggleSorting() {
  if (sorted_) {
    // Back to the order of the text.
    Refresh();
    return;
  }
  // The top-level headings alphabetically; their branches go with them and
  // the node numbers and positions stay.
  QTreeWidgetItem *current = treeEntries->currentItem();
  QList<QTreeWidgetItem *> top;
  QHash<QTreeWidgetItem *, bool> expanded;
  for (QTreeWidgetItem *n : nodes_) expanded.insert(n, n->isExpanded());
  while (treeEntries->topLevelItemCount() > 0) top << treeEntries->takeTopLevelItem(0);
  std::stable_sort(top.begin(), top.end(), [](QTreeWidgetItem *a, QTreeWidgetItem *b) {
    return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
  });
  treeEntries->addTopLevelItems(top);
  for (auto it = expanded.cbegin(); it != expanded.cend(); ++it) it.key()->setExpanded(it.value());
  if (current) {
    treeEntries->setCurrentItem(current);
    treeEntries->scrollToItem(current);
  }
  sorted_ = true;
  treeEntries->setFocus();
}

bool frmDocStruct::textPaneShown() const { return paneArea && !paneArea->isHidden(); }

void frmDocStruct::ToggleTextPane() {
  if (nodes_.isEmpty()) return;
  StructureState &st = structureState();
  if (textPaneShown()) {
    paneArea->hide();
    G().settings.set(kPaneShownLine, 0);
    if (keptSingleClick_ >= 0) st.SingleClick = keptSingleClick_ == 1;
    keptSingleClick_ = -1;
  } else {
    G().settings.set(kPaneShownLine, 1);
    paneArea->show();
    LoadTextPane();
    SyncTextPane();
    // Auto relocation is not possible while the pane shows.
    keptSingleClick_ = st.SingleClick ? 1 : 0;
    st.SingleClick = false;
  }
  if (treeEntries->currentItem()) treeEntries->scrollToItem(treeEntries->currentItem());
}

void frmDocStruct::LoadTextPane() {
  QTextDocument *pane = txtSection->editor()->document();
  pane->clear();
  if (source_) {
    // The source's zoom and page, so the pane breaks its lines as the text.
    txtSection->setZoomFactor(source_->zoomFactor());
    txtSection->setPageWidth(source_->pageWidth());
    txtSection->setPageHeight(source_->pageHeight());
    txtSection->setPageMarginL(source_->pageMarginL());
    txtSection->setPageMarginT(source_->pageMarginT());
    txtSection->setPageMarginR(source_->pageMarginR());
    txtSection->setPageMarginB(source_->pageMarginB());
    // The whole formatted text; the source's own selection stays.
    QTextCursor all(source_->editor()->document());
    all.select(QTextCursor::Document);
    QTextCursor into(pane);
    into.insertFragment(all.selection());
  } else {
    txtSection->setText(structureState().StructureText);
  }
  txtSection->setDataChanged(false);
  paneLoaded_ = true;
}

void frmDocStruct::SyncTextPane() {
  if (!textPaneShown()) return;
  if (!paneLoaded_) LoadTextPane();
  const int n = nodeNumber(treeEntries->currentItem());
  if (n == 0) return;
  const int caret = std::clamp(titlePlace(n).first, 0, txtSection->textLength());
  txtSection->setSelStart(caret);
  ScrollPaneToPosition(caret);
}

void frmDocStruct::ScrollPaneToPosition(int caret) {
  QTextEdit *e = txtSection->editor();
  txtSection->setSelStart(caret);
  QCoreApplication::processEvents();
  // The heading's line a quarter of the pane's height below its top.
  QScrollBar *bar = e->verticalScrollBar();
  const int lineTop = e->cursorRect().top() + bar->value();
  bar->setValue(std::max(0, lineTop - e->viewport()->height() / 4));
}

bool frmDocStruct::paneKey(QKeyEvent *k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = k->key();
  auto toggle = [this](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
    (txtSection->*set)((txtSection->*get)() ? 0 : 1);
  };
  if (mods == Qt::ControlModifier && key == Qt::Key_U) {
    // The symbol tables write into the pane while they show: for them the
    // pane is a text like the document (their own caller codes name the
    // boxes that always take a symbol, which the pane is not).
    frmSymbolTables::showModal(txtSection, 0, this);
    txtSection->setFocus();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_9) {
    // The small strings go into the pane at its caret; the window's source
    // stays the same.
    const int kept = G().InsertCallerCode;
    G().InsertCallerCode = kPaneCallerCode;
    SetSmallStringsTarget(kPaneCallerCode, [this](const QString &fontName, const QString &text) {
      if (!fontName.isEmpty()) txtSection->setFontName(fontName);
      txtSection->setSelText(text);
    });
    frmSmallStrings::showModal(this);
    SetSmallStringsTarget(kPaneCallerCode, {});
    G().InsertCallerCode = kept;
    txtSection->setFocus();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_Y) {
    // OpenStorageArea: the pane's selection goes in, the chosen text comes
    // back into the pane.
    Host &h = Host::current();
    registerTextReceiver(kPaneCallerCode, [this] { return TextReceiver{txtSection, {}}; });
    h.setValue(QStringLiteral("ClipInsertTarget"), kPaneCallerCode);
    h.setValue(QStringLiteral("ClipDepositKind"), 2);
    h.setValue(QStringLiteral("ClipDepositText"),
               txtSection->selLength() > 0 ? QString::fromUtf8(txtSection->rtfSelText()) : QString());
    h.showStorageArea();
    unregisterTextReceiver(kPaneCallerCode);
    txtSection->setFocus();
    return true;
  }
  if (mods == Qt::NoModifier && key == Qt::Key_F7) {
    // The screen lock.
    Host::current().showWallpaper();
    txtSection->setFocus();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_A) return txtSection->selectAll(), true;
  if (mods == Qt::ControlModifier && key == Qt::Key_F3) return txtSection->setControlChars(!txtSection->controlChars()), true;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_B)
    return toggle(&TextControl::fontBold, &TextControl::setFontBold), true;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_I)
    return toggle(&TextControl::fontItalic, &TextControl::setFontItalic), true;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_U)
    return toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline), true;
  // The control's own dialogs and the pane's other tools; the pane has
  // the focus again afterwards.
  const auto then = [this](auto &&run) {
    run();
    txtSection->setFocus();
    return true;
  };
  TextControl &pane = *txtSection;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier,
                              ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  if (mods == ctrl && key == Qt::Key_F) return then([&] { FindReplaceDialog::runFind(pane, this); });
  if (mods == ctrl && key == Qt::Key_R) return then([&] { FindReplaceDialog::run(pane, this); });
  if (mods == ctrl && (key == Qt::Key_2 || key == Qt::Key_4)) return then([&] { ParagraphDialog::run(pane, this); });
  if (mods == ctrlShift && (key == Qt::Key_3 || key == Qt::Key_NumberSign))
    return then([&] { InsertTableDialog::run(pane, this); });
  if (mods == ctrl && key == Qt::Key_F5) return then([&] { BulletsNumberingDialog::run(pane, this); });
  if (mods == ctrl && (key == Qt::Key_0 || key == Qt::Key_1)) return then([&] { FontDialog::run(pane, this); });
  if ((mods == ctrlShift && key == Qt::Key_T) || (mods == ctrl && key == Qt::Key_8))
    return then([&] { FormatTableOrWarn(pane, this); });
  if (mods == ctrlAlt && key == Qt::Key_Y) return then([&] { SymbolDialog::run(pane, this); });
  if (mods == ctrl && key == Qt::Key_7) return then([&] { PageSetupDialog::run(pane, this); });
  if (mods == Qt::AltModifier && key == Qt::Key_F3) {
    // Page view without the margin strip, or back to the normal view with it.
    const bool toPage = pane.viewMode() == 0;
    pane.setViewMode(toPage ? 2 : 0);
    lblLeftMargin->setVisible(!toPage);
    return true;
  }
  if (mods == ctrlAlt && key == Qt::Key_V)
    return then([] {
      Host &h = Host::current();
      h.DialogResult = kPaneCallerCode;
      h.showClipboardViewer();
      h.DialogResult = 0;
    });
  if (mods == ctrlAlt && key == Qt::Key_X) return then([this] { ExploreDocumentFolder(); });
  if (mods == ctrlAlt && key == Qt::Key_D) return then([] { ToggleDesktop(); });
  return false;
}

void frmDocStruct::keepState() {
  if (kept_) return;
  kept_ = true;
  // Closed with the pane shown: the single-click setting comes back.
  if (keptSingleClick_ >= 0) {
    structureState().SingleClick = keptSingleClick_ == 1;
    keptSingleClick_ = -1;
  }
  if (textPaneShown() && !imgSplitH->sizes().isEmpty()) G().settings.set(kPaneSplitLine, imgSplitH->sizes().first());
  StructureState &st = structureState();
  st.Placement = geometry();
  G().settings.setPlace(placementOf(this), kStructureLeftLine, kStructureTopLine, kStructureWidthLine,
                        kStructureHeightLine);
  st.ShownDepth = std::max(ShownDepth - 1, 0);
  if (treeEntries->currentItem()) st.Heading = treeEntries->currentItem()->text(0);
}

void frmDocStruct::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!splitterPending_) return;
  splitterPending_ = false;
  // Set before the window had its size, the place would be scaled with
  // the splitter's first resize and drift at every opening.
  const int kept = int(G().settings.number(kPaneSplitLine));
  if (!textPaneShown() || kept <= 40) return;
  const QList<int> sizes = imgSplitH->sizes();
  int total = 0;
  for (int size : sizes) total += size;
  if (sizes.size() == 2 && total > kept) imgSplitH->setSizes({kept, total - kept});
}

void frmDocStruct::closeEvent(QCloseEvent *event) {
  keepState();
  QDialog::closeEvent(event);
}

void frmDocStruct::done(int result) {
  keepState();
  QDialog::done(result);
}

}  // namespace vh::scribe
