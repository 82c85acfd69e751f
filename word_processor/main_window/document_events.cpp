// The document window's answers to the mouse in its text: the context
// menus of the right button (one for a selection, one without), the
// table parameters from a click in a table, Ctrl+click's topical notes,
// and the close of the quick-undelete run that any other click makes.

#include <QCursor>
#include <QMenu>

#include "common/core/control_helpers.h"
#include "common/core/quick_undelete.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

namespace {

inline constexpr int kWordListForRightClickLine = 254;

struct MenuEntry {
  const char *group;  // the sub-menu, or "" for the menu itself
  const char *caption;
  int code;
};

// The selection's menu: what each code runs.
const QList<MenuEntry> &selectionMenu() {
  static const QList<MenuEntry> entries = {
      {"&Attributes", "&Italic", 1},          {"&Attributes", "&Bold", 2},
      {"&Attributes", "&Underline", 3},       {"&Attributes", "&Clear formatting", 4},
      {"&Fonts", "&Custom font", 5},           {"&Fonts", "&Default font", 6},
      {"&Fonts", "Font &name and size", 7},    {"&Fonts", "&Force font", 8},
      {"&Clipboard", "&Copy", 11},             {"&Clipboard", "Cu&t", 12},
      {"&Clipboard", "&View and paste", 13},   {"F&ormat", "Set &colours", 9},
      {"F&ormat", "&No colours", 10},          {"F&ormat", "&Align text", 14},
      {"F&ormat", "&Indent", 15},              {"F&ormat", "&Paragraph", 16},
      {"F&ormat", "Pa&ge setup", 17},          {"", "&Word list", 18},
      {"", "Insert fi&eld", 19},
  };
  return entries;
}

// The menu without a selection.
const QList<MenuEntry> &generalMenu() {
  static const QList<MenuEntry> entries = {
      {"&Find options", "&Search string", 1},     {"&Find options", "&Locate string", 2},
      {"&Find options", "E&xtended search", 3},   {"&Find options", "Extended rep&lace", 4},
      {"&Files", "&Directory lister", 7},         {"&Files", "Internet &browser", 8},
      {"&Clipboard", "&Word list", 5},            {"Fi&elds", "&Footnotes", 9},
      {"Fi&elds", "Browse Word &comments", 12},   {"Fi&elds", "&Update table of contents", 55},
      {"Fi&elds", "De&lete table of contents", 56}, {"&Tracked changes", "&Accept or reject change at cursor", 61},
      {"&Tracked changes", "&Review tracked changes", 62}, {"", "Document s&tructure", 6},
  };
  return entries;
}

}  // namespace

QMenu *DocumentWindow::contextMenu(bool forSelection) {
  QMenu *&menu = forSelection ? selectionMenu_ : generalMenu_;
  if (menu) return menu;
  menu = new QMenu(this);
  menu->setObjectName(forSelection ? QStringLiteral("mnuSelectionPopup") : QStringLiteral("mnuGeneralPopup"));
  QHash<QString, QMenu *> groups;
  for (const MenuEntry &e : forSelection ? selectionMenu() : generalMenu()) {
    QMenu *in = menu;
    if (*e.group) {
      in = groups.value(QLatin1String(e.group));
      if (!in) {
        in = menu->addMenu(QLatin1String(e.group));
        groups.insert(QLatin1String(e.group), in);
      }
    }
    QAction *a = in->addAction(QLatin1String(e.caption));
    a->setObjectName(QStringLiteral("popup_%1_%2").arg(forSelection ? 1 : 2).arg(e.code));
    const int code = e.code;
    connect(a, &QAction::triggered, this, [this, forSelection, code] {
      forSelection ? RunSelectionMenuCode(code) : RunGeneralMenuCode(code);
    });
  }
  return menu;
}

void DocumentWindow::RunSelectionMenuCode(int code) {
  static const QHash<int, const char *> commands = {
      {1, "ToggleItalic"},         {2, "ToggleBold"},           {3, "ToggleUnderline"},
      {4, "ClearCharacterFormatting"}, {5, "ApplyCustomFont"},  {6, "ApplyDefaultFont"},
      {7, "ShowQuickNameSize"},    {8, "ShowForceFont"},        {9, "mnuFormat_ForeBackColours_Clack"},
      {10, "NoForeBackColours"},   {11, "mnuEdit_Copy_Clack"},  {12, "mnuEdit_Cut_Clack"},
      {13, "mnuEdit_ViewAndPaste_Clack"}, {14, "mnuEdit_Align_Clack"}, {15, "mnuEdit_Indent_Clack"},
      {16, "mnuFormat_Paragraph_Clack"}, {17, "ShowPageSetup"},  {18, "mnuInsert_WordList_Clack"},
      {19, "mnuView_InsertField_Clack"}};
  if (const char *name = commands.value(code)) runKeyCommand(QLatin1String(name));
}

void DocumentWindow::RunGeneralMenuCode(int code) {
  static const QHash<int, const char *> commands = {
      {1, "DoStringFind"},         {2, "mnuEdit_Locate_Clack"},    {3, "mnuEdit_ExtendedSearch_Clack"},
      {4, "mnuEdit_ExtendedReplace_Clack"}, {5, "mnuInsert_WordList_Clack"}, {6, "mnuMerge_GenStruct_Clack"},
      {7, "mnuMisc_DirList_Clack"}, {8, "RunBrowser"},             {9, "mnuFootnotes_Clack"},
      {12, "cmdBrowseComments"},   {55, "UpdateToC"},              {56, "DeleteToC"},
      {61, "AcceptRejectChange"},  {62, "ReviewTrackedChanges"}};
  if (const char *name = commands.value(code)) runKeyCommand(QLatin1String(name));
}

void DocumentWindow::MouseDown(int button, int shift) {
  TextControl *t = TXTextControl1;
  if (t->fieldAtInputPos() != 0) return;
  // A plain left click places the caret (and lets a link through).
  if (button == 1 && shift == 0) return;
  if (shift == 3) return;
  CloseUndeleteEntry();
  if (shift == 4) {
    // The comment-file entry at the caret.
    ShowOptionUnavailable();
    return;
  }
  if (button == 2) {
    if (G().settings.number(kWordListForRightClickLine) == 1) {
      runKeyCommand(QStringLiteral("mnuInsert_WordList_Clack"));
    } else if (t->tableAtInputPos() != 0 || t->tableFromSelection() != 0) {
      run(QStringLiteral("mnuFormat_TablePosition_Clack"));
    } else if (shift != 2) {
      if (t->selLength() > 0)
        contextMenu(true)->popup(QCursor::pos());
      else if (annotationValues().CurrentCommentNumber != 0)
        runKeyCommand(QStringLiteral("cmdBrowseComments"));
      else
        contextMenu(false)->popup(QCursor::pos());
    }
    return;
  }
  if (button == 1 && shift == 2) {
    ShowTopicalNotes(0);
    FocusActiveText();
  }
}

void DocumentWindow::FieldClick(int id) {
  TextControl *t = TXTextControl1;
  t->setFieldCurrent(id);
  if (t->fieldType() != 0) return;
  const QString data = t->fieldData();
  if (data.startsWith(QLatin1String("ToC_"))) {
    if (t->viewMode() != TextControl::PageView) ToggleViewMode();
    t->setFocus();
    ScrollToCharPosition(t, t->selStart(), 0);
    return;
  }
  const bool anchor = data.contains(QLatin1String("AX-")), target = data.contains(QLatin1String("TX-"));
  if (anchor || target) {
    // The other end of the pair: "TX-..." for "AX-..." and back.
    const QString other = QLatin1String(anchor ? "T" : "A") + data.mid(1);
    for (int f = t->fieldNext(0); f != 0; f = t->fieldNext(f)) {
      t->setFieldCurrent(f);
      if (f == id || t->fieldData() != other) continue;
      t->setSelStart(t->fieldStart() - 1);
      t->setSelLength(t->fieldEnd() - t->fieldStart() + 1);
      ScrollToCharPosition(t, t->selStart(), 0);
      return;
    }
    return;
  }
  t->editor()->setToolTip(QString());
  if (!run(QStringLiteral("EditThisField"))) ShowOptionUnavailable();
}

void DocumentWindow::FieldTooltip(int id) {
  TextControl *t = TXTextControl1;
  t->setFieldCurrent(t->fieldAtInputPos());
  const int saved = t->fieldCurrent();
  t->setFieldCurrent(id);
  QString shown = t->fieldData().isEmpty() ? t->fieldText() : t->fieldData();
  shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  t->editor()->setToolTip(QStringLiteral("Field No. ") + QString::number(id) + QStringLiteral(": ") + shown);
  t->setFieldCurrent(saved);
}

}  // namespace vh::scribe
