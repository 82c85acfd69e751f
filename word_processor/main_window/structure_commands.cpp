// The document window's headings, style sheet, markup and outline
// commands, and the block marking of the Structure menu.

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QLabel>

#include "common/core/host.h"
#include "common/core/control_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_revisions.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/document_structure.h"
#include "common/text_windows/locate_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/scribe_host.h"
#include "common/text_windows/markup_convert.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/track_changes.h"
#include "word_processor/annotations/comment_choice_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/text_stores/topical_notes.h"
#include "word_processor/editing_aids/custom_font_palette.h"
#include "word_processor/editing_aids/heading_fonts_window.h"
#include "word_processor/editing_aids/style_sheets_window.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/point_of_exit.h"
#include "word_processor/main_window/goto_page_window.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/main_window/track_changes_windows.h"
#include "word_processor/structure/section_scan.h"
#include "word_processor/structure/spell_check_window.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"
#include "word_processor/main_window/toc_chooser.h"

namespace vh::scribe {

namespace {
inline constexpr int kGotoPageNotCustomFontLine = 1008;
inline constexpr int kCommentBeginLine = 967, kCommentEndLine = 968, kCommentBackColourLine = 969,
                     kCommentForeColourLine = 970;
inline constexpr int kLocateCompareLine = 106, kLocateWholeWordLine = 302;
}

namespace {

constexpr int kBlockBeginLine = 172, kBlockEndLine = 173;
constexpr int kHtmlHeaderFontLine = 1175, kHtmlHeaderBoldLine = 1176;
constexpr int kOutlineColourLine = 328, kOutlineFontSizeLine = 329, kOutlineFontNameLine = 330,
              kOutlineFontStyleLine = 331, kOutlineSearchLine = 332;
// A node's heading in the text's positions, where a character beyond the
// basic plane is one: its marker's (1-based) and its length from there.
constexpr int kPositionRole = Qt::UserRole, kLevelRole = Qt::UserRole + 1, kLevelCharRole = Qt::UserRole + 2,
              kLengthRole = Qt::UserRole + 3;
constexpr int kRed = 0x0000FF;

MarkupOptions scribeMarkupOptions() {
  const ScribeSettings &s = G().settings;
  MarkupOptions o;
  o.superscriptOffset = int(s.number(line::SuperscriptOffset));
  o.headerFont = s.text(kHtmlHeaderFontLine);
  o.headerBold = int(s.number(kHtmlHeaderBoldLine));
  return o;
}

QList<QTreeWidgetItem *> allItems(QTreeWidget *tree) {
  QList<QTreeWidgetItem *> items;
  QList<QTreeWidgetItem *> stack;
  for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) stack.append(tree->topLevelItem(i));
  while (!stack.isEmpty()) {
    QTreeWidgetItem *item = stack.takeLast();
    items.append(item);
    for (int i = item->childCount() - 1; i >= 0; --i) stack.append(item->child(i));
  }
  return items;
}

}  // namespace

void DocumentWindow::buildOutlineButtons() {
  // Two rows, so every caption reads whole in the narrowest outline.
  auto *row = new QHBoxLayout, *second = new QHBoxLayout;
  for (QHBoxLayout *r : {row, second}) {
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(2);
  }
  QHBoxLayout *into = row;
  auto button = [this, &into](QPushButton *&slot, const char *name, const QString &caption, const QString &tip) {
    slot = new QPushButton(caption, frameOutline);
    slot->setObjectName(QLatin1String(name));
    slot->setToolTip(tip);
    slot->setFocusPolicy(Qt::NoFocus);
    slot->setMaximumWidth(std::max(28, slot->fontMetrics().horizontalAdvance(caption) + 12));
    into->addWidget(slot);
  };
  button(cmdSearchOutline, "cmdSearchOutline", QStringLiteral("?"), QStringLiteral("Search the outline"));
  button(cmdArrowLeft, "cmdArrowLeft", QStringLiteral("<"), QStringLiteral("One level less"));
  button(cmdArrowRight, "cmdArrowRight", QStringLiteral(">"), QStringLiteral("One level more"));
  button(cmdClipOutline, "cmdClipOutline", QStringLiteral("Clip"), QStringLiteral("Outline to the clipboard"));
  button(cmdReMakeOutline, "cmdReMakeOutline", QStringLiteral("Renew"), QStringLiteral("Make the outline anew"));
  into = second;
  button(cmdOutlineFont, "cmdOutlineFont", QStringLiteral("Font"), QStringLiteral("Font of the outline"));
  button(cmdOutlineColour, "cmdOutlineColour", QStringLiteral("Colour"), QStringLiteral("Colour of the outline"));
  button(cmdOutlineClose, "cmdOutlineClose", QStringLiteral("X"), QStringLiteral("Close the outline"));
  row->addStretch(1);
  second->addStretch(1);
  lblTerminalNodes = new QLabel(frameOutline);
  lblTerminalNodes->setObjectName(QStringLiteral("lblTerminalNodes"));
  if (auto *layout = qobject_cast<QVBoxLayout *>(frameOutline->layout())) {
    layout->insertLayout(0, row);
    layout->insertLayout(1, second);
    layout->addWidget(lblTerminalNodes);
  }
  treeOutlineText->installEventFilter(this);
  treeOutlineText->viewport()->installEventFilter(this);
  connect(cmdOutlineFont, &QPushButton::clicked, this, [this] {
    if (IsOutline == 1) ChooseOutlineFont();
  });
  connect(cmdOutlineColour, &QPushButton::clicked, this, [this] {
    if (IsOutline == 1) ChooseOutlineColour();
  });
  connect(cmdSearchOutline, &QPushButton::clicked, this, [this] {
    if (IsOutline == 1) SearchOutline(QString());
  });
  connect(cmdArrowLeft, &QPushButton::clicked, this, &DocumentWindow::OutlineLevelDown);
  connect(cmdArrowRight, &QPushButton::clicked, this, &DocumentWindow::OutlineLevelUp);
  connect(cmdClipOutline, &QPushButton::clicked, this, [this] {
    if (IsOutline == 1) CopyOutlineToClipboard();
  });
  connect(cmdReMakeOutline, &QPushButton::clicked, this, [this] {
    if (!frameOutline->isHidden()) MakeOutline();
  });
  connect(cmdOutlineClose, &QPushButton::clicked, this, [this] {
    if (frameOutline->isHidden()) return;
    HideOutline();
    TXTextControl1->setFocus();
  });
  connect(treeOutlineText, &QTreeWidget::itemClicked, this, [this] { GotoOutlineNode(); });
  connect(treeOutlineText, &QTreeWidget::itemActivated, this, [this] { TXTextControl1->setFocus(); });
  connect(txtSearchOutline, &QLineEdit::returnPressed, this, [this] {
    if (!txtSearchOutline->text().trimmed().isEmpty()) SearchOutline(QString());
  });
}

void DocumentWindow::MakeOutline() {
  TextControl *t = TXTextControl1;
  const QString text = t->text();
  const QString marker = firstCharacter(G().settings.text(line::TocMarker));
  if (marker.isEmpty() || !text.contains(marker)) {
    // The outline shown stays as it was, and its toggle still hides it.
    msgBox(QStringLiteral("No ToC markers in text !\t\r\n"), mb::OkOnly | mb::Information);
    FocusActiveText();
    return;
  }
  IsOutline = 0;
  const QString selectedText = treeOutlineText->currentItem() ? treeOutlineText->currentItem()->text(0) : QString();
  // Marker 1 alone, as the outline always reads it.
  const HeadingScan scan =
      scanHeadings(text, marker, G().settings.text(line::SecondOutlineMarker), 1, outlineHeadingRules());
  const StringPositions positions(text);
  if (!cmdArrowLeft) buildOutlineButtons();
  treeOutlineText->hide();
  treeOutlineText->clear();
  // A closed book for each heading, an open one while it is selected.
  QIcon book;
  const QIcon closedBook = structureNodePicture(G().programFolder, QStringLiteral("BookClosed.ico"));
  const QIcon openBook = structureNodePicture(G().programFolder, QStringLiteral("BookOpen.ico"));
  for (const QSize &size : closedBook.availableSizes()) book.addPixmap(closedBook.pixmap(size), QIcon::Normal);
  for (const QSize &size : openBook.availableSizes()) book.addPixmap(openBook.pixmap(size), QIcon::Selected);
  QList<QTreeWidgetItem *> items;
  for (const Heading &h : scan.nodes) {
    auto *item = h.parent >= 0 && h.parent < items.size() ? new QTreeWidgetItem(items[h.parent])
                                                          : new QTreeWidgetItem(treeOutlineText);
    item->setText(0, h.text);
    if (!h.text.isEmpty()) item->setIcon(0, book);
    const int from = positions.position(h.position - 1);
    item->setData(0, kPositionRole, from + 1);
    item->setData(0, kLengthRole, positions.position(h.end) - from);
    item->setData(0, kLevelRole, h.level);
    item->setData(0, kLevelCharRole, QString(h.levelChar));
    items.append(item);
  }
  ApplyOutlineLook();
  txtSearchOutline->setText(G().settings.text(kOutlineSearchLine));
  int terminal = 0;
  for (QTreeWidgetItem *item : items) terminal += item->childCount() == 0;
  lblTerminalNodes->setText(QStringLiteral("Headings without sub-headings: ") + QString::number(terminal));
  // A new outline takes the width the splitter was last dragged to.
  if (const int kept = int(G().settings.number(line::OutlineSplitter)); kept > 0 && frameOutline->isHidden())
    frameOutline->resize(width() > 80 ? std::min(kept, width() - 40) : kept, frameOutline->height());
  if (frameOutline->width() < 240) frameOutline->resize(240, frameOutline->height());
  frameOutline->show();
  imgSplitV->show();
  IsOutline = 1;
  LayoutText();
  if (items.isEmpty()) {
    WarnNoTocMarkers();
    treeOutlineText->show();
    return;
  }
  // The depth the structure tree was left at, one deeper: both trees open
  // alike.
  OutlineLevel = structureState().ShownDepth + 1;
  applyOutlineLevel();
  treeOutlineText->show();
  QTreeWidgetItem *select = items.first();
  if (!selectedText.isEmpty()) {
    for (QTreeWidgetItem *item : items) {
      if (item->text(0) == selectedText) {
        select = item;
        break;
      }
    }
  }
  treeOutlineText->setCurrentItem(select);
  treeOutlineText->scrollToItem(select);
  GotoOutlineNode();
}

void DocumentWindow::ApplyOutlineLook() {
  const ScribeSettings &s = G().settings;
  QFont font = treeOutlineText->font();
  if (const QString name = s.text(kOutlineFontNameLine); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = s.number(kOutlineFontSizeLine); size > 0) font.setPointSize(int(size));
  const qint64 style = s.number(kOutlineFontStyleLine);
  font.setBold(style == 1 || style == 3);
  font.setItalic(style == 2 || style == 3);
  treeOutlineText->setFont(font);
  // 0 is no colour chosen: the tree keeps the system's.
  if (const long colour = long(s.number(kOutlineColourLine)); colour > 0) {
    if (const std::optional<QColor> c = resolveColourValue(colour)) {
      for (QWidget *w : {static_cast<QWidget *>(treeOutlineText), static_cast<QWidget *>(txtSearchOutline)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, *c);
        w->setPalette(p);
      }
    }
  }
}

void DocumentWindow::ChooseOutlineFont() {
  ScribeSettings &s = G().settings;
  const qint64 style = s.number(kOutlineFontStyleLine);
  std::array<int, 7> flags{style == 1 || style == 3, style == 2 || style == 3, 0, 0, 0, 0, 0};
  const QFont font = treeOutlineText->font();
  const QuickFontChoice choice =
      frmQuickNameSize::ask(font.family(), QString::number(font.pointSize()), flags, window());
  if (choice.accepted) {
    if (!choice.fontName.isEmpty()) s.set(kOutlineFontNameLine, choice.fontName);
    if (choice.size > 0) s.set(kOutlineFontSizeLine, choice.size);
    const bool bold = flags[0] != 0;
    const bool italic = flags[1] != 0;
    s.set(kOutlineFontStyleLine, (bold ? 1 : 0) + (italic ? 2 : 0));
    ApplyOutlineLook();
  }
  treeOutlineText->setFocus();
}

void DocumentWindow::ChooseOutlineColour() {
  const QColor shown = treeOutlineText->palette().color(QPalette::Base);
  const long chosen = PickColour(window(), true, long(shown.red() | (shown.green() << 8) | (shown.blue() << 16)));
  if (chosen != -1) {
    G().settings.set(kOutlineColourLine, qint64(chosen));
    ApplyOutlineLook();
  }
  if (QTreeWidgetItem *item = treeOutlineText->currentItem()) treeOutlineText->scrollToItem(item);
  treeOutlineText->setFocus();
}

bool DocumentWindow::OutlineKey(int key, int shift) {
  if (key == vk::Enter && shift == 0) {
    TXTextControl1->setFocus();
    return true;
  }
  if (key == 'G' && shift == 3) {
    MakeOutline();
    return true;
  }
  if (key == 'G' && shift == 2) {
    DoCtrlGAction(1);
    return true;
  }
  if (key == vk::F3 && shift == 4) {
    run(QStringLiteral("mnuView_ViewMode_Clack"));
    return true;
  }
  if ((key == vk::F7 && shift == 4) || (key == vk::F12 && shift == 0)) {
    run(QStringLiteral("mnuMerge_Outline_Clack"));
    return true;
  }
  return false;
}

void DocumentWindow::applyOutlineLevel() {
  for (QTreeWidgetItem *item : allItems(treeOutlineText))
    item->setExpanded(item->data(0, kLevelRole).toInt() < OutlineLevel);
}

namespace {

// After a change of the outline's level: the selected heading when it is
// still shown, else the nearest shown one before it, else the first.
void selectShownOutlineNode(QTreeWidget *tree, const QString &remembered, int level) {
  const QList<QTreeWidgetItem *> items = allItems(tree);
  if (items.isEmpty()) return;
  qsizetype last = -1;
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i]->text(0) == remembered) last = i;
  QTreeWidgetItem *select = items.first();
  for (qsizetype i = last; i >= 0; --i)
    if (items[i]->data(0, kLevelRole).toInt() <= level) {
      select = items[i];
      break;
    }
  tree->setCurrentItem(select);
  tree->scrollToItem(select);
}

}  // namespace

void DocumentWindow::HideOutline() {
  G().settings.set(kOutlineSearchLine, txtSearchOutline->text());
  frameOutline->hide();
  imgSplitV->hide();
  IsOutline = 0;
  LayoutText();
}

void DocumentWindow::GotoOutlineNode() {
  QTreeWidgetItem *item = treeOutlineText->currentItem();
  if (!item) return;
  TextControl *t = TXTextControl1;
  // The marker, its level character and the label as they stand in the
  // text (the node shows a tab as four blanks).
  const int start = std::clamp(item->data(0, kPositionRole).toInt() - 1, 0, t->textLength());
  t->setSelStart(start);
  t->setSelLength(std::clamp(item->data(0, kLengthRole).toInt(), 0, t->textLength() - start));
  ScrollToCharPosition(t, start, 0);
  treeOutlineText->setFocus();
}

void DocumentWindow::SearchOutline(const QString &given) {
  const QString term = given.isEmpty() ? txtSearchOutline->text() : given;
  if (term.trimmed().isEmpty()) return;
  const QList<QTreeWidgetItem *> items = allItems(treeOutlineText);
  qsizetype from = items.indexOf(treeOutlineText->currentItem());
  if (from < 0) from = 0;
  for (qsizetype i = from; i < items.size(); ++i) {
    if (items[i]->text(0).contains(term, Qt::CaseInsensitive)) {
      treeOutlineText->setCurrentItem(items[i]);
      treeOutlineText->scrollToItem(items[i]);
      GotoOutlineNode();
      return;
    }
  }
  msgBox(QStringLiteral("No match for this term:\r\n\r\n") + term + QStringLiteral("\r\n"), mb::OkOnly | mb::Exclamation);
  TXTextControl1->setFocus();
}

void DocumentWindow::OutlineLevelDown() {
  if (OutlineLevel < 2) return;
  const QString remembered = treeOutlineText->currentItem() ? treeOutlineText->currentItem()->text(0) : QString();
  --OutlineLevel;
  applyOutlineLevel();
  selectShownOutlineNode(treeOutlineText, remembered, OutlineLevel);
  treeOutlineText->setFocus();
}

void DocumentWindow::OutlineLevelUp() {
  int deepest = 1;
  for (QTreeWidgetItem *item : allItems(treeOutlineText)) deepest = std::max(deepest, item->data(0, kLevelRole).toInt());
  const QString remembered = treeOutlineText->currentItem() ? treeOutlineText->currentItem()->text(0) : QString();
  OutlineLevel = std::min(OutlineLevel + 1, deepest);
  applyOutlineLevel();
  selectShownOutlineNode(treeOutlineText, remembered, OutlineLevel);
  treeOutlineText->setFocus();
}

void DocumentWindow::CopyOutlineToClipboard() {
  QString out;
  for (QTreeWidgetItem *item : allItems(treeOutlineText)) {
    const QString levelChar = item->data(0, kLevelCharRole).toString();
    // A lettered level reads as 0: no tabs.
    const int tabs = std::max(0, levelChar.toInt() - 1);
    out += QString(tabs, u'\t') + item->text(0) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(out);
  ShowClipboardContents();
}

void DocumentWindow::MarkBlockOfText() {
  TextControl *t = TXTextControl1;
  const int s = t->selStart(), n = t->selLength();
  if (n <= 0) {
    msgBox(QStringLiteral("No text selected yet!"), mb::OkOnly | mb::Exclamation);
    t->setFocus();
    return;
  }
  const QString begin = G().settings.text(kBlockBeginLine), end = G().settings.text(kBlockEndLine);
  auto red = [t](int from, int length) {
    t->setSelStart(from);
    t->setSelLength(length);
    t->setForeColor(kRed);
    t->setFontBold(0);
    t->setFontItalic(0);
    t->setFontUnderline(0);
  };
  // The markers' lengths in the text's places: a character beyond the
  // basic plane is one place and two units of the string.
  const int beginPlaces = StringPositions::length(begin), endPlaces = StringPositions::length(end);
  t->setSelStart(s);
  t->setSelLength(0);
  t->setSelText(begin + QStringLiteral("\r\n"));
  red(s, beginPlaces);
  // The end goes after the selection, which the begin text and its line
  // end have moved on.
  const int at = s + n + beginPlaces + 2;
  t->setSelStart(at);
  t->setSelLength(0);
  t->setSelText(QStringLiteral("\r\n") + end);
  red(at, endPlaces + 2);
  t->setSelStart(at + endPlaces + 2);
  t->setSelLength(0);
  markTextAltered();
  t->setFocus();
}

void DocumentWindow::AcceptOrRejectAll(bool accept) {
  TextControl *t = TXTextControl1;
  if (msgBox((accept ? QStringLiteral("Accept") : QStringLiteral("Reject")) + QStringLiteral(" all changes ?"),
             mb::YesNo | mb::Question) == mb::Yes) {
    // A change the text will not take is passed, and the user told.
    const ResolvedChanges done = resolveAllChanges(*t, accept, RefusedChange::GoOnPast);
    markTextAltered();
    tellRefusedChanges(done, accept, RefusedChange::GoOnPast);
  }
  t->setFocus();
}

void DocumentWindow::ReviewTrackedChanges() {
  TextControl *t = TXTextControl1;
  if (t->trackChangeCount() == 0) {
    msgBox(QStringLiteral("The document does not contain any tracked changes."), mb::OkOnly | mb::Information);
    t->setFocus();
    return;
  }
  // Each answer marks the document as the window's own edits do.
  ReviewChangesForm form = scribeReviewChangesForm(*this);
  form.markAltered = [this] { markTextAltered(); };
  frmReviewTrackedChanges::showModal(*t, std::move(form), window());
  t->setSelLength(0);
  t->setFocus();
}

// Selects the change `id` and asks about it; YES accepts it, NO rejects
// it, Cancel leaves it.  Gives the answer.
int DocumentWindow::askAboutChange(int id) {
  TextControl *t = TXTextControl1;
  selectTrackChange(*t, id);
  ScrollToCharPosition(t, t->selStart(), 0);
  const QString kind = trackChangeKindText(t->trackChangeKind(id));
  SetDialogStatus(-1);
  const int answer = frmAskInsertDelete::ask(kind, t->rtfSelText(), trackChangeShownAuthor(*t, id, scribeFallbackAuthor(*t)),
                                             trackChangeTimeText(t->trackChangeTime(id)), scribeAskInsertDeleteForm(),
                                             window());
  SetDialogStatus(answer);
  if (answer == 1 || answer == 0) {
    // A text that refuses the change (opened read-only) is not altered by
    // the answer, and the user hears that the change stays.
    if (t->trackChangeAccept(id, answer == 1))
      markTextAltered();
    else
      tellRefusedChanges({0, 1}, answer == 1, RefusedChange::GoOnPast);
  }
  return answer;
}

// Shows the change `id` for acceptance or rejection when it holds the
// position; true when it did.
bool DocumentWindow::selectTrackedChange(int id, int position) {
  TextControl *t = TXTextControl1;
  const int start = t->trackChangeStart(id), end = trackChangeEnd(*t, id);
  if (start < 0 || position < start || position > end) return false;
  askAboutChange(id);
  t->setSelStart(std::min(start, t->textLength()));
  t->setSelLength(0);
  t->setFocus();
  return true;
}

// The change at the caret, from the text's context menu.
void DocumentWindow::AcceptRejectChange() {
  TextControl *t = TXTextControl1;
  if (const int id = changeHolding(*t, t->selStart())) selectTrackedChange(id, t->selStart());
  t->setFocus();
}

// The caret to the start of a page the user names; the text is shown in
// page view first.  DialogStatus 99 asks the caller for the page list.
void DocumentWindow::GotoPage() {
  TextControl *t = TXTextControl1;
  if (t->viewMode() == TextControl::NormalView) ToggleViewMode();
  const int current = t->pageAtPosition(t->selStart());
  const int page = frmGotoPage::showModal(current, t->currentPages(), window());
  if (DialogStatus() == 99) return;
  t->setSelStart(t->pageStartPosition(page));
  ScrollToCharPosition(t, t->selStart(), 0);
  t->setFocus();
}

// Shift+Alt+R: every comment-file marker with the text after it, as rich
// text on the clipboard.
void DocumentWindow::CollectCommentFileMarkers() {
  TextControl *t = TXTextControl1;
  const QString begin = G().settings.text(kCommentBeginLine), end = G().settings.text(kCommentEndLine);
  QTextDocument collected;
  QTextCursor out(&collected);
  QTextCharFormat plain;
  plain.setBackground(Qt::white);
  plain.setForeground(Qt::black);
  plain.setFontWeight(QFont::Normal);
  plain.setFontItalic(false);
  plain.setFontUnderline(false);
  if (!begin.isEmpty() && !end.isEmpty()) {
    const QString text = t->document()->toPlainText();
    auto cleaned = [&](QString piece) {
      piece.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
      piece.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(begin, QStringLiteral(".")).replace(end, QStringLiteral("."));
      return piece;
    };
    for (qsizetype at = text.indexOf(begin); at >= 0; at = text.indexOf(begin, at + begin.size())) {
      const qsizetype close = text.indexOf(end, at + begin.size());
      if (close < 0) break;
      const qsizetype after = close + end.size();
      QTextCursor marker(t->document());
      marker.setPosition(int(at));
      marker.setPosition(int(after), QTextCursor::KeepAnchor);
      out.insertFragment(marker.selection());
      out.insertText(QStringLiteral("  [ ") + cleaned(text.mid(after, 64)) + QStringLiteral("... ]"), plain);
      out.insertBlock();
      out.insertBlock();
    }
  }
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), rtf::write(collected));
  data->setText(collected.toPlainText());
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setMimeData(data);
  msgBox(QStringLiteral("Comment file markers deposited in Windows clipboard."), mb::OkOnly | mb::Information);
  t->setFocus();
}

bool ConvertHtmlMarkupOnePass(TextControl &t, QWidget *parent) {
  return ConvertMarkupOnePassCommand(t, scribeMarkupOptions(), parent, [] { WarnNoTextSelected(); });
}

void DocumentWindow::InsertCommentFileMarker() {
  TextControl *t = TXTextControl1;
  const ScribeSettings &set = G().settings;
  const QString begin = set.text(kCommentBeginLine), end = set.text(kCommentEndLine);
  if (begin.isEmpty() || end.isEmpty()) {
    msgBox(QStringLiteral("No begin and end characters are set for comment markers."), mb::OkOnly | mb::Exclamation);
    t->setFocus();
    return;
  }
  // The new marker's entry needs the comment file's window to itself: an
  // open one would be closed by the request, and its unsaved entries with
  // it, while the text kept a marker without an entry.
  if (frmCommentFile::loaded()) {
    msgBox(QStringLiteral("Close comment file window before adding a new comment."), mb::OkOnly | mb::Exclamation);
    t->setFocus();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TrackChangesPause untracked(*t);
  const int caret = t->selStart();
  // The numbered markers before the caret come first; the new one takes
  // the next number.  A begin character in ordinary text ("[see 3]",
  // a brace) is no marker.
  const CommentMarkerChars chars{begin.left(1), end.left(1)};
  ControlCommentText markers(*t, long(set.number(kCommentBackColourLine)), long(set.number(kCommentForeColourLine)),
                             t->textBkColor(), t->foreColor());
  int number = 1;
  for (NumberedMarker m = nextNumberedMarker(markers, 0, caret, chars); m.valid();
       m = nextNumberedMarker(markers, m.start + m.length, caret, chars))
    ++number;
  t->setSelLength(0);
  const long fore = t->foreColor(), back = t->textBkColor();
  const QString marker = begin + QString::number(number) + end;
  t->setSelText(marker);
  t->setSelStart(caret);
  t->setSelLength(int(marker.size()));
  // A background never chosen (0) would hide the black marker.
  if (const long markerBack = long(set.number(kCommentBackColourLine)); markerBack > 0) t->setTextBkColor(markerBack);
  t->setForeColor(long(set.number(kCommentForeColourLine)));
  t->setFontUnderline(0);
  t->setFontItalic(0);
  t->setFontBold(1);
  t->setSelStart(caret + int(marker.size()));
  t->setSelLength(0);
  t->setFontBold(0);
  t->setForeColor(fore < 0 ? 0 : fore);
  t->setTextBkColor(back);
  // The numbered markers after it move one number on; only the digits
  // change, so each keeps its look, and other pairs of the characters are
  // passed over.
  renumberCommentMarkers(markers, caret + int(marker.size()), t->textLength(), chars, 0);
  t->setSelStart(caret);
  t->setSelLength(0);
  markTextAltered();
  QApplication::restoreOverrideCursor();
  // The new marker's entry is entered in the comment file.
  CommentFileRequest request;
  request.mode = 1;
  request.markerNumber = QString::number(number);
  request.newMarker = true;
  request.context = markerContext(t->text(), caret + int(marker.size()));
  commentFileRequest() = request;
  frmCommentFile::showFor(request, window());
  if (t->isVisible()) t->setFocus();
}

namespace {

// The open texts as the locate window searches them: the document table's
// windows, by slot.
class ScribeLocateDocuments : public LocateDocuments {
 public:
  int slotCount() const override { return int(G().DocumentWindows.size()); }
  TextControl *document(int slot) const override {
    DocumentWindowBase *w = slot >= 0 && slot < slotCount() ? G().DocumentWindows[slot].data() : nullptr;
    return w ? w->TXTextControl1 : nullptr;
  }
  QString caption(int slot) const override {
    DocumentWindowBase *w = slot >= 0 && slot < slotCount() ? G().DocumentWindows[slot].data() : nullptr;
    return w ? w->caption() : QString();
  }
  int activeSlot() const override {
    DocumentWindowBase *active = ActiveDocument();
    return active ? active->Tag - 1 : -1;
  }
  void activate(int slot) override {
    if (DocumentWindowBase *w = slot >= 0 && slot < slotCount() ? G().DocumentWindows[slot].data() : nullptr)
      w->showDocument();
  }
  // "Te&xt statistics": the statistics window on the active text.
  void showTextStatistics() override {
    if (DocumentWindowBase *w = ActiveDocument()) frmStatistics::showModal(w->TXTextControl1, w->caption(), w->window());
    else frmStatistics::showModal(nullptr, QString());
  }
  // The program's own windows for the window's other commands.
  void showFileInformation(int) override {
    if (auto *w = dynamic_cast<DocumentWindow *>(ActiveDocument())) w->NowShowFileInfo();
  }
  void showHelp() override { ShowFindReplaceHelp(QApplication::activeWindow()); }
  std::optional<QString> pickFromWordList(const QString &) override {
    const QString word = PickWordFromList(QApplication::activeWindow());
    return word.isEmpty() ? std::nullopt : std::optional<QString>(word);
  }
  std::optional<QString> pickCharacter() override {
    const QString c = frmASCIIBox::ask({}, QApplication::activeWindow());
    return c.isEmpty() ? std::nullopt : std::optional<QString>(c);
  }
  void showQuickFontDialog() override {
    Host &host = Host::current();
    std::array<int, 7> flags{};
    const QuickFontChoice c = frmQuickNameSize::ask(host.value(QStringLiteral("QuickFontName")).toString(),
                                                    host.value(QStringLiteral("QuickFontSize")).toString(), flags,
                                                    QApplication::activeWindow());
    host.setValue(QStringLiteral("QuickFontApplied"), c.accepted ? 1 : 0);
    if (!c.accepted) return;
    // A list left at its first entry keeps the name or size the window had.
    if (!c.fontName.isEmpty()) host.setValue(QStringLiteral("QuickFontName"), c.fontName);
    if (c.size > 0) host.setValue(QStringLiteral("QuickFontSize"), c.size);
  }
  void showTextColoursDialog() override { frmSetForegroundColour::showModal(QApplication::activeWindow()); }
};

}  // namespace

// Alt+L: the locate window, one for the program, beside the texts.
void DocumentWindow::ShowLocateWindow() {
  static ScribeLocateDocuments documents;
  static QPointer<LocateWindow> shown;
  if (!shown) {
    shown = new LocateWindow(documents, window());
    shown->setAttribute(Qt::WA_DeleteOnClose);
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
}

// Alt+N: the locate string again, after the selection; the window when
// there is none yet.
void DocumentWindow::LocateNext() {
  TextControl *t = TXTextControl1;
  const QString needle = Host::current().value(QStringLiteral("LocateString")).toString();
  if (needle.isEmpty()) {
    ShowLocateWindow();
    return;
  }
  const ScribeSettings &s = G().settings;
  const bool ignoreCase = s.number(kLocateCompareLine) == 1, wholeWord = s.number(kLocateWholeWordLine) == 1;
  const int options = TextControl::FindNoMessageBox | (ignoreCase ? 0 : TextControl::FindMatchCase) |
                      (wholeWord ? TextControl::FindWholeWord : 0);
  const int at = t->find(needle, t->selStart() + t->selLength(), options);
  if (at < 0) {
    vh::ReportNoMoreMatches(needle, ignoreCase ? 1 : 0, wholeWord ? 1 : 0, 1);
    t->setFocus();
    return;
  }
  ScrollToCharPosition(t, at, 0);
  t->setFocus();
}

// Ctrl+Shift+5: the numbers of the selection in the calculation window;
// a transferred result goes after the selection on a line of its own.
void DocumentWindow::CalculateSelection() {
  TextControl *t = TXTextControl1;
  if (vh::CalculateSelection(*t, window())) markTextAltered();
  t->setFocus();
}

void DocumentWindow::addStructureCommands() {
  auto &c = commands_;
  TextControl *t = TXTextControl1;
  c[QStringLiteral("mnuFormat_Stylesheet_Clack")] = [this] {
    frmStyleSheets::showModal(window());
    FocusActiveText();
  };
  // The chooser with its conversion; a chosen pair wraps the selection.
  auto wrap = [this, t] {
    const QString before = t->text();
    // A conversion in the chooser changes the text as a wrap does.
    if (WrapInHtmlCode(*t, window(), scribeMarkupOptions()) || t->text() != before) markTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("mnuFormat_HTMLCodes_Clack")] = wrap;
  c[QStringLiteral("WrapInHtmlCode")] = wrap;
  c[QStringLiteral("ConvertHtmlMarkupInText")] = [this, t] {
    if (ConvertHtmlMarkupOnePass(*t, window())) markTextAltered();
    t->setFocus();
  };
  c[QStringLiteral("CopySelectionAsHtml")] = [t] {
    if (t->selLength() <= 0) {
      WarnNoTextSelected();
      return;
    }
    if (msgBox(QStringLiteral("Put (selected) text into clipboard in HTML format ?\t"),
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
      FocusActiveText();
      return;
    }
    const QString html = t->editor()->textCursor().selection().toHtml();
    const qsizetype open = html.indexOf(QStringLiteral("<body"));
    const qsizetype from = open < 0 ? 0 : html.indexOf(u'>', open) + 1;
    qsizetype to = html.indexOf(QStringLiteral("</body>"), from);
    if (to < 0) to = html.size();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(html.mid(from, to - from) + QStringLiteral("\r\n"));
    FocusActiveText();
  };
  c[QStringLiteral("mnuView_MarkSection_Clack")] = [this] { MarkBlockOfText(); };
  c[QStringLiteral("mnuView_ReorderSections_Clack")] = [this] { frmReorderSections::showWindow(window()); };
  c[QStringLiteral("MarkBlockOfText")] = [this] { MarkBlockOfText(); };
  c[QStringLiteral("mnuMerge_Outline_Clack")] = [this] {
    if (TXTextControl1->viewMode() == TextControl::PageView) ToggleViewMode();
    if (IsOutline == 1 && !frameOutline->isHidden()) {
      HideOutline();
      FocusActiveText();
    } else {
      MakeOutline();
    }
    LayoutText();
  };
  c[QStringLiteral("mnuView_ReMakeOutline_Clack")] = [this] {
    if (!frameOutline->isHidden()) MakeOutline();
  };
  c[QStringLiteral("mnuView_HideOutline_Clack")] = [this] { HideOutline(); };
  c[QStringLiteral("mnuSpellChecker_Clack")] = [this] { RunSpellCheck(window()); };
  c[QStringLiteral("mnuInsert_PointOfExit_Clack")] = [this, t] {
    frmPointOfExit::showModal(window());
    if (DialogStatus() == 1) {
      EnterPointOfExit(*t, QDateTime::currentDateTime());
      markTextAltered();
      t->setFocus();
    } else if (DialogStatus() == 2) {
      run(QStringLiteral("mnuInsert_FindPointOfExit_Clack"));
    } else {
      FocusActiveText();
    }
  };
  // Ctrl+K: the selection's lines (of its first 1,024 characters) join
  // the held word list; without a selection the list puts each entry copied
  // to the text straight in, as plain text, and stays open for the next.
  c[QStringLiteral("mnuInsert_WordList_Clack")] = [this, t] {
    if (t->selLength() > 0) WordListIntoText(*t, 1024);
    else ShowWordListIntoDocument(*t, [this] { markTextAltered(); }, QApplication::activeWindow());
    FocusActiveText();
  };
  // Alt+Shift+H: the text as HTML in the backup folder, shown in the
  // user's browser.
  c[QStringLiteral("mnuView_HTML_Preview_Clack")] = [t] {
    const QString folder = GeneralBackupFolder();
    if (!QFileInfo(folder).isDir()) {
      msgBox(QStringLiteral("Backup directory does not exist: \r\n\r\n") + folder + QStringLiteral("\r\n"),
             mb::OkOnly | mb::Critical);
      return;
    }
    const QString file = QDir(folder).filePath(kBackupInfix + QStringLiteral("Test.html"));
    if (!t->save(file, 4)) {
      msgBox(QStringLiteral("The preview could not be written: ") + file, mb::OkOnly | mb::Exclamation);
      return;
    }
    RunBrowser(file);
  };
  // Alt+U: the web address or file name in the selection, followed.
  c[QStringLiteral("FollowLinkInText")] = [t] { FollowLinkInText(*t, 0, LinkWithDefaultImageFolder); };
  // Ctrl+Alt+Enter: the graphics file named on the caret's line.
  c[QStringLiteral("OpenGraphicsFileAtLine")] = [t] {
    // The line is looked for in the text's string, where a character
    // beyond the basic plane is two units; the caret counts it once.
    const QString text = t->text();
    OpenGraphicsFileAtLine(text, int(StringPositions(text).index(t->selStart())));
  };
  c[QStringLiteral("mnuEdit_TrackChanges_Clack")] = [this, t] {
    SetDialogStatus(-1);
    const int status = frmTrackChanges::showModal(scribeTrackChangesForm(window()), window());
    SetDialogStatus(status);
    if (auto *frame = dynamic_cast<ScribeMainWindow *>(G().frame)) frame->ColourTrackChangesButton();
    if (status == 88 || status == -88) AcceptOrRejectAll(status == 88);
    else if (status == 99) ReviewTrackedChanges();
    SetDialogStatus(0);
    t->setFocus();
  };
  c[QStringLiteral("ReviewTrackedChanges")] = [this] { ReviewTrackedChanges(); };
  c[QStringLiteral("AcceptRejectChange")] = [this] { AcceptRejectChange(); };
  c[QStringLiteral("CollectCommentFileMarkers")] = [this] { CollectCommentFileMarkers(); };
  // Shift+Alt+G: the next comment-file marker from the caret on.
  c[QStringLiteral("FindBeginChar")] = [t] {
    const QString begin = G().settings.text(kCommentBeginLine);
    if (!begin.isEmpty()) t->find(begin, t->selStart() + t->selLength());
  };
  // Shift+Alt+N: a new numbered comment-file marker at the caret, the
  // markers after it numbered on.
  c[QStringLiteral("InsertCommentFileMarker")] = [this] { InsertCommentFileMarker(); };
  // Alt+F1 and Ctrl+Backspace: the topical notes take the selection away;
  // "&Quick copy text" copies it.
  c[QStringLiteral("ShowTopicalNotes")] = [] {
    topicalNotesMoveFlag() = 1;
    ShowTopicalNotes(0);
    topicalNotesMoveFlag() = 0;
  };
  c[QStringLiteral("mnuInsert_QuickCopy_Clack")] = [] { ShowTopicalNotes(0); };
  // Alt+Shift+L: the comment file for browsing, or for the marker at the
  // caret.
  c[QStringLiteral("ShowCommentFile")] = [this, t] {
    CommentFileRequest request;
    request.mode = 0;
    request.markerNumber = markerNumberAt(t->text(), t->selStart(), commentMarkerChars());
    commentFileRequest() = request;
    frmCommentFile::showFor(request, window());
  };
  // View "Manage c&omments    ( Ctrl-Alt-C )": which comment tool to run.
  c[QStringLiteral("mnuView_CommentFile_Clack")] = [this, t] {
    const int choice = frmCommentChoice::ask(window());
    if (choice >= 0) {
      t->setFocus();
      if (choice == 0) run(QStringLiteral("InsertNewComment"));
      else if (choice == 1) runAny(QStringLiteral("cmdBrowseComments"));
      else if (choice == 3) runKeyCommand(QStringLiteral("mnuView_CollectComments_Clack"));
      else if (choice == 2) frmCommentFile::showForBrowsing(window());
    }
    FocusActiveText();
  };
  c[QStringLiteral("CalculateSelection")] = [this] { CalculateSelection(); };
  c[QStringLiteral("MenuTools_CalcOptions_Clack")] = [this] { CalculateSelection(); };
  c[QStringLiteral("mnuEdit_Locate_Clack")] = [this] { ShowLocateWindow(); };
  c[QStringLiteral("mnuEdit_NextLocate_Clack")] = [this] { LocateNext(); };
  c[QStringLiteral("mnuMerge_HeadingFont_Clack")] = [this] { frmFontsForAltDigit::showModeless(window()); };
  // Ctrl+6, Structure "&Enter ToC marker into text": the level from the
  // marker dialog, the marker and level at the caret.
  const auto enterTocMarker = [this, t] {
    if (EnterTocMarker(*t, window())) markTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("EnterToCMarker")] = enterTocMarker;
  c[QStringLiteral("mnuMerge_EnterToC_Clack")] = enterTocMarker;
  // Alt+Shift+F12: the chooser of the two kinds of table of contents.
  c[QStringLiteral("mnuStr_MakeWordToC_Clack")] = [this, t] {
    SetDialogStatus(0);
    frmToC_Word::showModal(window());
    const int choice = DialogStatus();
    if (choice == 999) {
      frmTableOfContents::showModeless(window());
      return;
    }
    if (choice == 1) {
      InsertWordTableOfContents(*t, G().settings.number(line::TocAtTop) == 1);
      markTextAltered();
    }
    FocusActiveText();
  };
  // The context menu's "Update ToC" and "Delete ToC": the table of
  // contents the Word-style kind made; a text without one is left alone.
  c[QStringLiteral("UpdateToC")] = [this, t] {
    if (UpdateWordTableOfContents(*t)) markTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("DeleteToC")] = [this, t] {
    if (DeleteWordTableOfContents(*t)) markTextAltered();
    FocusActiveText();
  };
  c[QStringLiteral("mnuView_CustFont_Clack")] = [this] { frmCustFont::showPalette(window()); };
  // Ctrl+Alt+C: a Word-compatible comment on the selection, by the user
  // of settings line 769; the text control asks for no text of its own,
  // so its text is asked for here.
  c[QStringLiteral("InsertNewComment")] = [this, t] {
    t->setFocus();
    if (t->selLength() <= 0) {
      msgBox(QStringLiteral("Select text before inserting a comment."), mb::OkOnly | mb::Information);
      return;
    }
    const std::optional<QString> comment =
        inputBox(QStringLiteral("Comment on the selected text:"), QStringLiteral("New comment"), QString(), window());
    if (!comment) {
      t->setFocus();
      return;
    }
    const QString author = RemarkAuthorName();
    QString initials;
    for (const QString &word : author.split(QLatin1Char(' '), Qt::SkipEmptyParts)) initials += word.at(0).toUpper();
    if (t->commentInsert(*comment, author, initials, QDateTime::currentDateTime())) {
      t->setDataChanged(true);
      markTextAltered();
    } else {
      msgBox(QStringLiteral("Comment insert failed."), mb::OkOnly | mb::Exclamation);
    }
    t->setFocus();
  };
  // Ctrl+Shift+P: go to a page when settings line 1008 asks for it, else
  // the custom symbol.
  c[QStringLiteral("mnuView_PagesInText_Clack")] = [this] {
    if (G().settings.number(kGotoPageNotCustomFontLine) != 1) {
      runKeyCommand(QStringLiteral("mnuView_CustFont_Clack"));
      return;
    }
    GotoPage();
    if (DialogStatus() == 99) ShowPagesOnRight();
  };
  // The go-to-page dialog alone, as the quick find window asks for it.
  c[QStringLiteral("GotoPage")] = [this] {
    GotoPage();
    if (DialogStatus() == 99) ShowPagesOnRight();
  };
  c[QStringLiteral("mnuInsert_SectionBreak_Clack")] = [this, t] {
    if (InsertBreakOfKind(t, 2)) markTextAltered();
    t->update();
  };
}

}  // namespace vh::scribe
