#include "common/platform/widgets/grid.h"

#include <QPointer>
#include <QSet>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QTableView>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/platform/widgets/grid_bound_model.h"
#include "common/platform/widgets/grid_model.h"
#include "common/platform/widgets/grid_record_source.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

// The view, with what the grid needs of its editing state.
class GridTableView : public QTableView {
 public:
  using QTableView::QTableView;
  bool editing() const { return state() == EditingState; }
  // Opens the current cell's editor with all of its text selected.
  void editSelectingAll() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !edit(current, EditKeyPressed, nullptr)) return;
    for (QWidget *editor : viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
      if (auto *line = qobject_cast<QLineEdit *>(editor)) line->selectAll();
      if (auto *box = qobject_cast<QPlainTextEdit *>(editor)) box->selectAll();
    }
  }
  // A hidden column takes no typing: the text would go into a field the
  // user cannot see.
  bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override {
    if (index.isValid() && isColumnHidden(index.column())) return false;
    return QTableView::edit(index, trigger, event);
  }
  // Hands the text of an open cell editor to the model and closes it.
  void finishEditing() {
    if (!editing()) return;
    const auto editors = viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *editor : editors) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }
};

// The record selectors' band.  Its width is fixed while a source is
// bound, and the view asks for its size on every layout: the header's own
// answer measures the texts of the first and last hundred rows' sections,
// which a fixed width never uses.
class GridRowHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  QSize sizeHint() const override {
    if (minimumWidth() == maximumWidth()) return QSize(minimumWidth(), defaultSectionSize());
    return QHeaderView::sizeHint();
  }
};

int buttonMask(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? grid::LeftButton : 0) | (b & Qt::RightButton ? grid::RightButton : 0) |
         (b & Qt::MiddleButton ? grid::MiddleButton : 0);
}

}  // namespace

struct Grid::Private {
  GridModel *model = nullptr;
  QTableView *view = nullptr;
  QList<QKeyCombination> keptKeys;
  QList<QIcon> images;
  int gridLines = grid::LinesBoth;
  bool iconAboveText = false;
  long gridLineColor = colourValue(0xD0, 0xD0, 0xD0);
  bool allowSorting = false;
  int sortedCol = -1;
  bool sortedAscending = true;
  int headerHeight = -1;  // -1: as tall as its font needs
  int hoverRow = -1, hoverCol = -1;
  int keptRow = -1, keptCol = -1;  // the current cell across a reset
  // Set while the header's sections are rebuilt, so their passing default
  // widths are not taken for the user's.
  bool layingOut = false;
  GridBoundModel *bound = nullptr;
  bool returningToEdit = false;
  bool showCurrentRow = false;
  QList<qint64> selBookmarks;
  // The tree column (1-based, 0 none), pixels per level, button size.
  int tree[3] = {0, 16, 11};

  // A pending change inside an update is published before anything that
  // needs indices the view knows.
  void sync() const { model->publish(); }
  QModelIndex cell(int row, int col) const {
    sync();
    return view->model()->index(row - 1, col - 1);
  }
};

namespace {

// The cells the one-layout painting serves: one line of plain text and
// nothing else in the cell, laid out across the whole cell (the table
// view shows its selection over whole cells) by a style whose item
// painting is the common one.  A text holding U+009C (alternative
// lengths of one string) is cut differently by the style, so it goes
// there too.
bool paintsAsOneLine(const QStyleOptionViewItem &option, const QStyle *style) {
  constexpr QStyleOptionViewItem::ViewItemFeatures others =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
  if (!option.features.testFlag(QStyleOptionViewItem::HasDisplay) || (option.features & others) ||
      option.text.isEmpty() || option.state.testFlag(QStyle::State_Editing) || !option.showDecorationSelected ||
      (option.decorationPosition != QStyleOptionViewItem::Left &&
       option.decorationPosition != QStyleOptionViewItem::Right))
    return false;
  if (qstrcmp(style->metaObject()->className(), "QFusionStyle") != 0) return false;
  for (QChar c : option.text)
    if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QChar(0x9C))
      return false;
  return true;
}

// The focus frame over a cell, as the style draws it after the text.
void paintFocusFrame(QPainter *painter, const QStyleOptionViewItem &option, const QStyleOptionViewItem &bare,
                     const QStyle *style) {
  if (!option.state.testFlag(QStyle::State_HasFocus)) return;
  const QWidget *widget = option.widget;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(option);
  focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &bare, widget);
  focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  focus.backgroundColor = option.palette.color(
      option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
      option.state.testFlag(QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
  painter->save();
  painter->setClipRect(option.rect, Qt::IntersectClip);
  style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  painter->restore();
}

// Which printable Latin-1 characters a font's own face for Latin text
// draws (no fallback face), with their advances, and whether the "..." Qt
// cuts texts with is drawn by that face too; worked out once a font.
struct LatinFace {
  QFont font;
  QRawFont latin;
  std::bitset<256> drawn;
  // An advance is taken from the face when a text first has its
  // character: the advances of every character would load every glyph.
  std::bitset<256> measured;
  std::array<qreal, 256> advance{};
  bool ellipsisDrawn = false;

  qreal advanceOf(char16_t c) {
    if (!measured[c]) {
      const QList<QPointF> a = latin.advancesForGlyphIndexes(latin.glyphIndexesForString(QString(QChar(c))));
      advance[c] = a.isEmpty() ? 0 : a.first().x();
      measured[c] = true;
    }
    return advance[c];
  }
};

LatinFace makeLatinFace(const QFont &font) {
  LatinFace f;
  f.font = font;
  f.latin = QRawFont::fromFont(font, QFontDatabase::Latin);
  const QRawFont &latin = f.latin;
  // Digits, signs and spaces are common characters, and a cut of only
  // those is drawn by the face Qt takes for common text: unless that is
  // the Latin face, no text of the font is served.
  const QRawFont common = QRawFont::fromFont(font, QFontDatabase::Any);
  if (!latin.isValid() || latin.familyName() != common.familyName() || latin.styleName() != common.styleName() ||
      latin.pixelSize() != common.pixelSize())
    return f;
  // U+00A0 and U+00AD are left out: Qt draws them as other characters
  // or not at all.
  for (char16_t c = 0x20; c < 0x100; ++c)
    if (c != 0x7F && c != 0xA0 && c != 0xAD && (c < 0x80 || c > 0x9F)) f.drawn[c] = latin.supportsCharacter(QChar(c));
  // The cut ends in the ellipsis U+2026 when the face Qt takes for common
  // characters has it, else in three full stops (QTextEngine::elidedText).
  f.ellipsisDrawn = common.supportsCharacter(QChar(0x2026)) ? latin.supportsCharacter(QChar(0x2026))
                    : common.supportsCharacter(QChar(u'.')) && f.drawn[u'.'];
  return f;
}

struct FontHash {
  size_t operator()(const QFont &font) const noexcept { return qHash(font); }
};

LatinFace &latinFace(const QFont &font) {
  // Never destroyed: a font let go after the application's end would free
  // its faces after their library.  Painting is on the application's
  // thread only.  Which face draws a font changes with the font database
  // (an added font, a new font configuration), so the faces are worked
  // out again then.
  struct Faces {
    std::unordered_map<QFont, LatinFace, FontHash> byFont;
    LatinFace *last = nullptr;
  };
  static Faces *faces = [] {
    auto *made = new Faces;
    if (qGuiApp)
      QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [made] {
        made->byFont.clear();
        made->last = nullptr;
      });
    return made;
  }();
  // The cells of a grid mostly share one font.
  if (faces->last && faces->last->font == font) return *faces->last;
  auto found = faces->byFont.find(font);
  if (found == faces->byFont.end()) {
    // A bound against fonts made without end; a window's cells use far
    // fewer.
    if (faces->byFont.size() >= 64) faces->byFont.clear();
    found = faces->byFont.emplace(font, makeLatinFace(font)).first;
  }
  faces->last = &found->second;
  return *faces->last;
}

// Whether a text is wider than the given width without shaping it: all
// its characters drawn by the font's Latin face, whose advances add up to
// twice the width, more than kerning could ever take back.  Spacing set on
// the font is left to the shaping.
bool surelyWiderThan(const QFont &font, QStringView text, int width) {
  if (font.letterSpacing() != 0 || font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase) return false;
  LatinFace &face = latinFace(font);
  qreal natural = 0;
  for (QChar c : text) {
    if (c.unicode() >= 0x100 || !face.drawn[c.unicode()]) return false;
    natural += face.advanceOf(c.unicode());
    if (natural > 2 * qreal(width)) return true;
  }
  return false;
}

// Whether a long text's cut can be laid out alone: every character of the
// text, the cut's "..." too, drawn by one face, so the cut's line is as
// high as the whole text's; the text runs left to right.  Only texts too
// long for their cell are worth it (by the sum of their characters'
// advances, which kerning can only narrow a little): a text that fits is
// then shaped twice.  A text ending in a space is left to the whole
// layout to be conservative: its natural width leaves the spaces out,
// though no case is known where the cut then differs.
bool cutsInOneFont(const QStyleOptionViewItem &option, int width) {
  const QString &text = option.text;
  if (option.direction != Qt::LeftToRight || option.textElideMode != Qt::ElideRight || text.back().isSpace())
    return false;
  LatinFace &face = latinFace(option.font);
  if (!face.ellipsisDrawn) return false;
  qreal natural = 0;
  for (QChar c : text) {
    if (c.unicode() >= 0x100 || !face.drawn[c.unicode()]) return false;
    natural += face.advanceOf(c.unicode());
  }
  return natural > width;
}

// Where a one-line cell's text is laid out, as the style lays it out.
QRect textRectOf(const QStyleOptionViewItem &option, const QStyle *style) {
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  return option.rect.adjusted(margin, 0, -margin, 0);
}

QStyle *styleOf(const QStyleOptionViewItem &option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

// A long text on one line shows as much as the cell holds and "...": the
// style lays the whole text out to find that much (a memo of thousands of
// characters in every row), so it is given only a beginning already wider
// than the cell, which it cuts at the same place.
void grid::shortenLongCellText(QStyleOptionViewItem *option) {
  const int width = option->rect.width();
  if (option->features.testFlag(QStyleOptionViewItem::WrapText) || option->textElideMode != Qt::ElideRight ||
      option->text.size() <= width / 2 + 32)
    return;
  // Lines of their own are laid out one under another, in a row tall
  // enough shown below the first: such a text is left whole.
  for (QChar c : std::as_const(option->text))
    if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return;
  const QFontMetrics metrics(option->font);
  for (qsizetype take = width / 2 + 32; take < option->text.size(); take *= 2) {
    if (option->text.at(take - 1).isHighSurrogate()) ++take;
    const QStringView head = QStringView(option->text).left(take);
    if (surelyWiderThan(option->font, head, width) || metrics.horizontalAdvance(head.toString()) > width) {
      option->text.truncate(take);
      return;
    }
  }
}

bool grid::cutIsLaidOutAlone(const QStyleOptionViewItem &option) {
  const QStyle *style = styleOf(option);
  return paintsAsOneLine(option, style) && cutsInOneFont(option, textRectOf(option, style).width());
}

void grid::paintCell(QPainter *painter, const QStyleOptionViewItem &option) {
  const QWidget *widget = option.widget;
  QStyle *style = styleOf(option);
  if (!paintsAsOneLine(option, style)) {
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
    return;
  }
  // The background and the selection by the style, with no text for it
  // to lay out; then the text; then the focus frame over it, in the
  // style's order.
  QStyleOptionViewItem bare = option;
  bare.text.clear();
  bare.features &= ~QStyleOptionViewItem::HasDisplay;
  bare.state &= ~QStyle::State_HasFocus;
  // With no text, selection, background or alternate row the style's
  // item paints nothing, after working out where each part would go.
  if (option.state.testFlag(QStyle::State_Selected) || option.features.testFlag(QStyleOptionViewItem::Alternate) ||
      option.backgroundBrush.style() != Qt::NoBrush)
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

  painter->save();
  painter->setClipRect(option.rect, Qt::IntersectClip);
  QPalette::ColorGroup group = option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !option.state.testFlag(QStyle::State_Active)) group = QPalette::Inactive;
  painter->setPen(option.palette.color(
      group, option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  const QRect textRect = textRectOf(option, style);
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  // The glyphs are kept from the layout for the drawing: Qt otherwise
  // drops them at the end of the layout and shapes the text once more to
  // draw it.
  const auto layOut = [&](QTextLayout &layout) {
    layout.setCacheEnabled(true);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
  };
  // Placed by its height in the cell as the style places it; a line that
  // ends above the cell's top is not drawn.
  const auto draw = [&](const QTextLayout &placing, const QTextLine &line, const QTextLayout &shown) {
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                             placing.boundingRect().size().toSize(), textRect);
    if (line.height() + placed.top() > textRect.top()) shown.draw(painter, QPointF(textRect.x(), placed.top()));
  };
  const QFontMetrics metrics(option.font);
  if (cutsInOneFont(option, textRect.width())) {
    // A text too long for its cell goes straight to the cut, and only the
    // cut is laid out: its line is as high as the whole text's, every
    // glyph of either coming from the same face.
    QTextLayout cut(metrics.elidedText(option.text, option.textElideMode, textRect.width()), option.font);
    const QTextLine line = layOut(cut);
    draw(cut, line, cut);
  } else {
    QTextLayout layout(option.text, option.font);
    const QTextLine line = layOut(layout);
    if (line.naturalTextWidth() > textRect.width()) {
      QTextLayout cut(metrics.elidedText(option.text, option.textElideMode, textRect.width()), option.font);
      layOut(cut);
      draw(layout, line, cut);
    } else {
      draw(layout, line, layout);
    }
  }
  painter->restore();
  paintFocusFrame(painter, option, bare, style);
}

namespace {

QRect treeButtonRect(const QRect &cell, int level, int levelIndent, int size) {
  return QRect(cell.left() + 2 + level * levelIndent, cell.top() + (cell.height() - size) / 2, size, size);
}

class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(const QList<QIcon> *images, const int *lines, const long *lineColour, const bool *iconAbove,
               QObject *editorKeys, const int *tree, QObject *parent)
      : QStyledItemDelegate(parent),
        images_(images),
        lines_(lines),
        lineColour_(lineColour),
        iconAbove_(iconAbove),
        editorKeys_(editorKeys),
        tree_(tree) {}

  // tree_: column (1-based, 0 none), pixels per level, button size.
  int treeIndent(int level) const { return level * tree_[1] + tree_[2] + 6; }
  QRect buttonRect(const QRect &cell, int level) const { return treeButtonRect(cell, level, tree_[1], tree_[2]); }

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    // A grid bound to a record source paints through another model, which
    // keeps no cell styles.
    const auto *cells = qobject_cast<const GridModel *>(index.model());
    int indent = cells ? cells->style(index.row(), index.column()).indent : 0;
    const bool treeCell = cells && tree_[0] == index.column() + 1;
    if (treeCell) indent += treeIndent(cells->style(index.row(), index.column()).treeLevel);
    if (indent > 0) {
      // The cell's background and selection over its whole width, its
      // content after the indent.
      QStyleOptionViewItem whole = option;
      initStyleOption(&whole, index);
      whole.text.clear();
      whole.icon = QIcon();
      whole.features &= ~QStyleOptionViewItem::HasDecoration;
      const QWidget *widget = option.widget;
      QStyle *style = widget ? widget->style() : QApplication::style();
      style->drawControl(QStyle::CE_ItemViewItem, &whole, painter, widget);
      QStyleOptionViewItem inner = option;
      inner.rect.adjust(indent, 0, 0, 0);
      paintItem(painter, inner, index);
    } else {
      paintItem(painter, option, index);
    }
    if (treeCell && cells->style(index.row(), index.column()).treeButton) {
      const GridCellStyle &st = cells->style(index.row(), index.column());
      const QRect b = buttonRect(option.rect, st.treeLevel);
      painter->save();
      painter->setPen(option.palette.color(QPalette::Text));
      painter->drawRect(b.adjusted(0, 0, -1, -1));
      const int midY = b.center().y(), midX = b.center().x();
      painter->drawLine(b.left() + 2, midY, b.right() - 2, midY);
      if (!st.treeExpanded) painter->drawLine(midX, b.top() + 2, midX, b.bottom() - 2);
      painter->restore();
    }
    if (*lines_ == grid::LinesNone) return;
    const QColor colour = colourFromValue(*lineColour_);
    const QRect r = option.rect;
    const QTransform &device = painter->deviceTransform();
    if (device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
        device.dy() == std::floor(device.dy()) && !painter->testRenderHint(QPainter::Antialiasing)) {
      // Where a unit is a whole device pixel, unsmoothed, the line of a
      // one-pixel pen covers just these pixels: filling them spares the
      // stroker, which costs more than the cell's text.
      if (*lines_ & grid::LinesHorizontal) painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
      if (*lines_ & grid::LinesVertical) painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
      return;
    }
    painter->save();
    painter->setPen(colour);
    if (*lines_ & grid::LinesHorizontal) painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (*lines_ & grid::LinesVertical) painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
  }

 public:
  // As the styled delegate paints an item, through the one-layout painting.
  void paintItem(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    grid::paintCell(painter, item);
  }

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const auto *bound = qobject_cast<const GridBoundModel *>(index.model());
    QWidget *editor = nullptr;
    if (bound && bound->source()->multiLine(index.column())) {
      auto *box = new QPlainTextEdit(parent);
      box->setTabChangesFocus(true);
      editor = box;
    } else {
      editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    // A data-bound grid raises its key-down event for keys typed into the
    // cell being edited as well, before the cell's editor sees them.
    if (bound && editor) editor->installEventFilter(editorKeys_);
    return editor;
  }
  void setEditorData(QWidget *editor, const QModelIndex &index) const override {
    if (auto *box = qobject_cast<QPlainTextEdit *>(editor)) {
      box->setPlainText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
    // A zero character pasted into a cell is invisible, and no table file
    // holds it: a text table with a zero byte reads as binary ever after.
    if (auto *box = qobject_cast<QPlainTextEdit *>(editor)) {
      model->setData(index, box->toPlainText().remove(QChar(0)), Qt::EditRole);
      return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && line->text().contains(QChar(0))) {
      model->setData(index, line->text().remove(QChar(0)), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }
  void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A box of several lines gets room below its cell.
    if (qobject_cast<QPlainTextEdit *>(editor)) editor->resize(std::max(option.rect.width(), 240), option.rect.height() * 6);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (*iconAbove_) {
      option->decorationPosition = QStyleOptionViewItem::Top;
      option->decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
      option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
      option->features |= QStyleOptionViewItem::WrapText;
    }
    grid::shortenLongCellText(option);
    const auto *model = qobject_cast<const GridModel *>(index.model());
    if (!model) return;
    const int image = model->style(index.row(), index.column()).icon;
    if (image < 1 || image > images_->size()) return;
    option->icon = images_->at(image - 1);
    option->features |= QStyleOptionViewItem::HasDecoration;
    const QList<QSize> sizes = option->icon.availableSizes();
    if (!sizes.isEmpty()) option->decorationSize = sizes.first();
  }

 private:
  const QList<QIcon> *images_;
  const int *lines_;
  const long *lineColour_;
  const bool *iconAbove_;
  QObject *editorKeys_;
  const int *tree_;
};

}  // namespace

bool GridHeader::Visible() const { return !grid_->d->view->horizontalHeader()->isHidden(); }
void GridHeader::setVisible(bool visible) { grid_->d->view->horizontalHeader()->setVisible(visible); }

int GridHeader::Height() const {
  QHeaderView *h = grid_->d->view->horizontalHeader();
  return grid_->d->headerHeight >= 0 ? grid_->d->headerHeight : h->sizeHint().height();
}

void GridHeader::setHeight(int pixels) {
  if (pixels < 0) return;
  grid_->d->headerHeight = pixels;
  grid_->d->view->horizontalHeader()->setFixedHeight(pixels);
}

Grid::Grid(QWidget *parent) : QWidget(parent), d(new Private) {
  d->model = new GridModel(this);
  d->view = new GridTableView(this);
  d->view->setModel(d->model);
  d->view->setItemDelegate(new GridDelegate(&d->images, &d->gridLines, &d->gridLineColor, &d->iconAboveText, this, d->tree, d->view));
  d->view->setShowGrid(false);  // the delegate draws lines, so one direction alone works too
  d->view->setWordWrap(false);
  d->view->setSelectionMode(QAbstractItemView::SingleSelection);
  d->view->setSelectionBehavior(QAbstractItemView::SelectItems);
  d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  d->view->setMouseTracking(true);
  d->view->viewport()->setMouseTracking(true);

  // As the view makes its own row header.
  auto *rowHeader = new GridRowHeader(Qt::Vertical, d->view);
  rowHeader->setSectionsClickable(true);
  rowHeader->setHighlightSections(true);
  d->view->setVerticalHeader(rowHeader);
  QHeaderView *rows = d->view->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  const int natural = QFontMetrics(font()).height() + 6;
  d->model->setDefaultRowHeight(natural);
  rows->setDefaultSectionSize(natural);

  QHeaderView *cols = d->view->horizontalHeader();
  cols->setMinimumSectionSize(1);
  cols->setSectionsClickable(true);
  cols->setHighlightSections(false);
  cols->setStretchLastSection(false);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(d->view);
  setFocusProxy(d->view);

  d->view->installEventFilter(this);
  d->view->viewport()->installEventFilter(this);

  // Views learn of a reset or new columns only after their sections are
  // rebuilt at default sizes; the stored sizes are put back then.
  auto layingOut = [this] { d->layingOut = true; };
  connect(d->model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    d->layingOut = true;
    const QModelIndex current = d->view->currentIndex();
    d->keptRow = current.row();
    d->keptCol = current.column();
  });
  connect(d->model, &QAbstractItemModel::columnsAboutToBeInserted, this, layingOut);
  connect(d->model, &QAbstractItemModel::columnsAboutToBeRemoved, this, layingOut);
  connect(d->model, &QAbstractItemModel::modelReset, this, [this] {
    applyColumnWidths();
    applyRowLayout();
    d->hoverRow = d->hoverCol = -1;
    // A batch that added or removed rows keeps the current cell where it
    // was when that cell still exists.
    const QModelIndex kept = d->model->index(d->keptRow, d->keptCol);
    if (kept.isValid()) d->view->selectionModel()->setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
  });
  connect(d->model, &GridModel::rowLayoutChanged, this, &Grid::applyRowLayout);
  connect(d->model, &QAbstractItemModel::columnsInserted, this, &Grid::applyColumnWidths);
  connect(d->model, &QAbstractItemModel::columnsRemoved, this, &Grid::applyColumnWidths);
  connect(d->model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
    QHeaderView *h = d->view->verticalHeader();
    for (int r = first; r <= last; ++r) {
      if (h->sectionSize(r) != d->model->rowHeight(r)) h->resizeSection(r, d->model->rowHeight(r));
    }
  });
  connect(d->model, &QAbstractItemModel::rowsRemoved, this, [this] { d->hoverRow = d->hoverCol = -1; });
  connect(d->model, &QAbstractItemModel::layoutChanged, this, &Grid::applyRowLayout);
  connect(d->model, &GridModel::rowHeightChanged, this, [this](int row) {
    if (d->model->rowVisible(row)) d->view->verticalHeader()->resizeSection(row, d->model->rowHeight(row));
  });
  connect(d->model, &GridModel::rowVisibilityChanged, this, [this](int row) {
    const bool visible = d->model->rowVisible(row);
    d->view->setRowHidden(row, !visible);
    if (visible) d->view->verticalHeader()->resizeSection(row, d->model->rowHeight(row));
  });
  connect(d->model, &GridModel::committed, this, [this](int row, int col) { Q_EMIT AfterCommitEdit(row + 1, col + 1); });

  connect(cols, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!d->layingOut) d->model->setColumnWidth(col, width);
  });
  connect(cols, &QHeaderView::sectionClicked, this, &Grid::headerClicked);
  connect(d->view, &QAbstractItemView::clicked, this,
          [this](const QModelIndex &i) { Q_EMIT Click(i.row() + 1, i.column() + 1); });
  connect(d->view, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &i) { Q_EMIT DblClick(i.row() + 1, i.column() + 1); });
}

Grid::~Grid() { delete d; }

QTableView *Grid::view() const { return d->view; }

void Grid::applyColumnWidths() {
  d->layingOut = true;
  QHeaderView *h = d->view->horizontalHeader();
  const int n = std::min(h->count(), d->model->cols());
  for (int c = 0; c < n; ++c) {
    if (h->sectionSize(c) != d->model->columnWidth(c)) h->resizeSection(c, d->model->columnWidth(c));
  }
  d->layingOut = false;
}

void Grid::applyRowLayout() {
  QHeaderView *h = d->view->verticalHeader();
  const int uniform = d->model->uniformRowHeight();
  // Equal heights are the header's default size, which costs nothing per
  // row; sections resized one by one each cost a pass over the header.
  const int base = uniform > 0 ? uniform : d->model->defaultRowHeight();
  if (h->defaultSectionSize() != base) h->setDefaultSectionSize(base);
  const int n = std::min(h->count(), d->model->rows());
  for (int r = 0; r < n; ++r) {
    const bool visible = d->model->rowVisible(r);
    if (h->isSectionHidden(r) == visible) h->setSectionHidden(r, !visible);
    if (visible && h->sectionSize(r) != d->model->rowHeight(r)) h->resizeSection(r, d->model->rowHeight(r));
  }
}

// --- Structure ---

void Grid::Clear(bool removeColumns) {
  d->model->clear(removeColumns);
  d->sortedCol = -1;
  d->view->horizontalHeader()->setSortIndicatorShown(false);
}

void Grid::BeginUpdate() {
  if (!d->model->updating()) d->view->setUpdatesEnabled(false);
  d->model->beginUpdate();
}

void Grid::EndUpdate() {
  if (!d->model->updating()) return;
  d->model->endUpdate();
  if (!d->model->updating()) {
    d->view->setUpdatesEnabled(true);
    d->view->viewport()->update();
  }
}

void Grid::Refresh() {
  d->view->viewport()->update();
  d->view->horizontalHeader()->viewport()->update();
}

int Grid::AddCol(const QString &key, const QString &headerText, int width) {
  return d->model->addColumn(key, headerText, width) + 1;
}

void Grid::RemoveCol(int col) { d->model->removeColumn(col - 1); }
int Grid::AddRow() { return d->model->addRow() + 1; }
void Grid::RemoveRow(int row) { d->model->removeRow(row - 1); }
void Grid::SwapRows(int a, int b) { d->model->swapRows(a - 1, b - 1); }

bool Grid::FindText(int row, int col, const QString &text, Qt::CaseSensitivity cs, int *foundRow, int *foundCol,
                    qsizetype *position) const {
  const std::optional<GridModel::TextFind> f = d->model->findText(row - 1, col - 1, text, cs);
  if (!f) return false;
  *foundRow = f->row + 1;
  *foundCol = f->col + 1;
  *position = f->position;
  return true;
}
int Grid::RowCount() const { return d->model->rows(); }
void Grid::setRowCount(int count) { d->model->setRowCount(count); }

void Grid::LoadRows(const QList<QStringList> &rows) {
  LoadRows(int(rows.size()), [&rows](int r) -> const QStringList & { return rows[r]; });
}

void Grid::LoadRows(int count, const std::function<const QStringList &(int)> &row) {
  d->model->loadRows(count, row);
  // New rows are in no order a header click gave.
  d->sortedCol = -1;
  d->view->horizontalHeader()->setSortIndicatorShown(false);
}
int Grid::ColCount() const { return d->model->cols(); }
void Grid::setColCount(int count) { d->model->setColCount(count); }

QString Grid::ColKey(int col) const { return d->model->columnKey(col - 1); }
int Grid::ColWidth(int col) const { return d->model->columnWidth(col - 1); }

void Grid::setColWidth(int col, int pixels) {
  if (!d->model->validCol(col - 1) || pixels < 0) return;
  d->model->setColumnWidth(col - 1, pixels);
  applyColumnWidths();
}

QString Grid::ColHeaderText(int col) const { return d->model->headerText(col - 1); }
void Grid::setColHeaderText(int col, const QString &text) { d->model->setHeaderText(col - 1, text); }

int Grid::RowHeight(int row) const { return d->model->rowHeight(row - 1); }
void Grid::setRowHeight(int row, int pixels) { d->model->setRowHeight(row - 1, pixels); }
int Grid::DefaultRowHeight() const { return d->model->defaultRowHeight(); }

void Grid::setDefaultRowHeight(int pixels) {
  if (pixels >= 0) d->model->setDefaultRowHeight(pixels);
}

void Grid::AutoHeightRow(int row, int minimum) {
  if (row < 1 || row > RowCount()) return;
  int height = std::max(1, minimum);
  for (int c = 1; c <= ColCount(); ++c) {
    const QString text = CellText(row, c);
    if (text.isEmpty()) continue;
    const QFontMetrics metrics(CellFont(row, c));
    // The cell's margins and its mark box, as the view draws them.
    const int width = std::max(1, ColWidth(c) - 8 - (CellCheckVisible(row, c) ? 20 : 0));
    height = std::max(height, metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height() + 4);
  }
  setRowHeight(row, height);
}

bool Grid::RowVisible(int row) const { return d->model->rowVisible(row - 1); }
void Grid::setRowVisible(int row, bool visible) { d->model->setRowVisible(row - 1, visible); }

// --- Current cell and selection ---

int Grid::CurRow() const {
  d->sync();
  const QModelIndex i = d->view->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

int Grid::CurCol() const {
  d->sync();
  const QModelIndex i = d->view->currentIndex();
  return i.isValid() ? i.column() + 1 : 0;
}

void Grid::setCurRow(int row) {
  const QModelIndex i = d->cell(row, std::max(1, CurCol()));
  if (i.isValid()) d->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

void Grid::setCurCol(int col) {
  const QModelIndex i = d->cell(std::max(1, CurRow()), col);
  if (i.isValid()) d->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

void Grid::setCurCell(int row, int col) {
  const QModelIndex i = d->cell(row, col);
  if (!i.isValid()) return;
  QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
  if (RowMode()) how |= QItemSelectionModel::Rows;
  d->view->selectionModel()->setCurrentIndex(i, how);
}

bool Grid::CellSelected(int row, int col) const {
  const QModelIndex i = d->cell(row, col);
  return i.isValid() && d->view->selectionModel()->isSelected(i);
}

void Grid::setCellSelected(int row, int col, bool selected) {
  const QModelIndex i = d->cell(row, col);
  if (!i.isValid()) return;
  QItemSelectionModel::SelectionFlags how = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  if (selected && !MultiSelect()) how = QItemSelectionModel::ClearAndSelect;
  if (RowMode()) how |= QItemSelectionModel::Rows;
  d->view->selectionModel()->select(i, how);
}

void Grid::EnsureVisibleRow(int row) {
  const QModelIndex i = d->cell(row, std::max(1, CurCol()));
  if (i.isValid()) d->view->scrollTo(i, QAbstractItemView::EnsureVisible);
}

// --- Cells ---

QVariant Grid::CellValue(int row, int col) const { return d->model->value(row - 1, col - 1); }
void Grid::setCellValue(int row, int col, const QVariant &value) { d->model->setValue(row - 1, col - 1, value); }
QString Grid::CellText(int row, int col) const { return d->model->text(row - 1, col - 1); }
void Grid::AppendCellText(int row, int col, QString &out) const { d->model->appendText(row - 1, col - 1, out); }

int Grid::CellIcon(int row, int col) const { return d->model->style(row - 1, col - 1).icon; }
void Grid::setCellIcon(int row, int col, int image) {
  d->model->changeStyle(row - 1, col - 1, [image](GridCellStyle &s) { s.icon = std::max(0, image); });
}

int Grid::CellCheckState(int row, int col) const { return d->model->style(row - 1, col - 1).checkState; }
void Grid::setCellCheckState(int row, int col, int state) {
  if (state < 0 || state > 2) return;
  d->model->changeStyle(row - 1, col - 1, [state](GridCellStyle &s) { s.checkState = state; });
}

bool Grid::CellCheckVisible(int row, int col) const { return d->model->style(row - 1, col - 1).checkVisible; }
void Grid::setCellCheckVisible(int row, int col, bool visible) {
  d->model->changeStyle(row - 1, col - 1, [visible](GridCellStyle &s) { s.checkVisible = visible; });
}

int Grid::CellAlignH(int row, int col) const {
  const int a = d->model->style(row - 1, col - 1).alignH;
  return a < 0 ? grid::AlignLeft : a;
}
void Grid::setCellAlignH(int row, int col, int align) {
  if (align < grid::AlignLeft || align > grid::AlignRight) return;
  d->model->changeStyle(row - 1, col - 1, [align](GridCellStyle &s) { s.alignH = align; });
}

int Grid::CellAlignV(int row, int col) const {
  const int a = d->model->style(row - 1, col - 1).alignV;
  return a < 0 ? grid::AlignVCenter : a;
}
void Grid::setCellAlignV(int row, int col, int align) {
  if (align < grid::AlignTop || align > grid::AlignBottom) return;
  d->model->changeStyle(row - 1, col - 1, [align](GridCellStyle &s) { s.alignV = align; });
}

int Grid::CellIndent(int row, int col) const { return d->model->style(row - 1, col - 1).indent; }
void Grid::setCellIndent(int row, int col, int pixels) {
  if (pixels < 0) return;
  d->model->changeStyle(row - 1, col - 1, [pixels](GridCellStyle &s) { s.indent = pixels; });
}

int Grid::TreeCol() const { return d->tree[0]; }
void Grid::setTreeCol(int col) {
  d->tree[0] = std::max(0, col);
  d->view->viewport()->update();
}
int Grid::TreeLevelIndent() const { return d->tree[1]; }
void Grid::setTreeLevelIndent(int pixels) {
  d->tree[1] = std::max(0, pixels);
  d->view->viewport()->update();
}
int Grid::TreeButtonSize() const { return d->tree[2]; }
void Grid::setTreeButtonSize(int pixels) {
  d->tree[2] = std::max(5, pixels);
  d->view->viewport()->update();
}
int Grid::RowLevel(int row) const { return d->tree[0] > 0 ? d->model->style(row - 1, d->tree[0] - 1).treeLevel : 0; }
void Grid::setRowLevel(int row, int level) {
  if (d->tree[0] <= 0) return;
  d->model->changeStyle(row - 1, d->tree[0] - 1, [level](GridCellStyle &s) { s.treeLevel = std::max(0, level); });
}
bool Grid::RowTreeButton(int row) const {
  return d->tree[0] > 0 && d->model->style(row - 1, d->tree[0] - 1).treeButton;
}
void Grid::setRowTreeButton(int row, bool shown) {
  if (d->tree[0] <= 0) return;
  d->model->changeStyle(row - 1, d->tree[0] - 1, [shown](GridCellStyle &s) { s.treeButton = shown; });
}
bool Grid::RowExpanded(int row) const {
  return d->tree[0] <= 0 || d->model->style(row - 1, d->tree[0] - 1).treeExpanded;
}
void Grid::setRowExpanded(int row, bool expanded) {
  if (d->tree[0] <= 0 || !d->model->validRow(row - 1)) return;
  d->model->changeStyle(row - 1, d->tree[0] - 1, [expanded](GridCellStyle &s) { s.treeExpanded = expanded; });
  ApplyTree();
}
void Grid::ApplyTree() {
  if (d->tree[0] <= 0) return;
  // The closed rows above, by level: a row shows when none of them holds it.
  int hiddenBelow = -1;  // the level of the nearest closed row above, -1 none
  for (int row = 1; row <= RowCount(); ++row) {
    const int level = RowLevel(row);
    if (hiddenBelow >= 0 && level <= hiddenBelow) hiddenBelow = -1;
    const bool shown = hiddenBelow < 0;
    if (RowVisible(row) != shown) setRowVisible(row, shown);
    if (shown && !RowExpanded(row)) hiddenBelow = level;
  }
}

long Grid::CellBackColor(int row, int col) const {
  const auto &c = d->model->style(row - 1, col - 1).backColor;
  return c ? *c : BackColor();
}
void Grid::setCellBackColor(int row, int col, long colour) {
  d->model->changeStyle(row - 1, col - 1, [colour](GridCellStyle &s) { s.backColor = colour; });
}

long Grid::CellForeColor(int row, int col) const {
  const auto &c = d->model->style(row - 1, col - 1).foreColor;
  return c ? *c : colourValue(d->view->palette().color(QPalette::Text));
}
void Grid::setCellForeColor(int row, int col, long colour) {
  d->model->changeStyle(row - 1, col - 1, [colour](GridCellStyle &s) { s.foreColor = colour; });
}

QFont Grid::CellFont(int row, int col) const {
  const auto &f = d->model->style(row - 1, col - 1).font;
  return f ? *f : Font();
}
void Grid::setCellFont(int row, int col, const QFont &font) {
  d->model->changeStyle(row - 1, col - 1, [&font](GridCellStyle &s) { s.font = font; });
}

// --- The whole grid ---

long Grid::BackColor() const { return colourValue(d->view->palette().color(QPalette::Base)); }

void Grid::setBackColor(long colour) {
  QPalette p = d->view->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  d->view->setPalette(p);
}

bool Grid::Editable() const { return d->model->editable(); }

bool Grid::UserChecks() const { return d->model->userChecks(); }
void Grid::setUserChecks(bool on) { d->model->setUserChecks(on); }

void Grid::setEditable(bool editable) {
  d->model->setEditable(editable);
  d->view->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
}

bool Grid::MultiSelect() const { return d->view->selectionMode() == QAbstractItemView::ExtendedSelection; }

void Grid::setMultiSelect(bool multi) {
  d->view->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool Grid::RowMode() const { return d->view->selectionBehavior() == QAbstractItemView::SelectRows; }

void Grid::setRowMode(bool wholeRows) {
  d->view->setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

int Grid::GridLines() const { return d->gridLines; }

bool Grid::IconAboveText() const { return d->iconAboveText; }
void Grid::setIconAboveText(bool on) {
  d->iconAboveText = on;
  d->view->viewport()->update();
}

void Grid::setGridLines(int lines) {
  if (lines < grid::LinesNone || lines > grid::LinesBoth) return;
  d->gridLines = lines;
  Refresh();
}

long Grid::GridLineColor() const { return d->gridLineColor; }

void Grid::setGridLineColor(long colour) {
  d->gridLineColor = colour;
  Refresh();
}

bool Grid::AllowSorting() const { return d->allowSorting; }
void Grid::setAllowSorting(bool allow) { d->allowSorting = allow; }

void Grid::SetImageList(const QList<QIcon> &images) {
  d->images = images;
  for (const QIcon &icon : images) {
    const QList<QSize> sizes = icon.availableSizes();
    if (!sizes.isEmpty()) {
      d->view->setIconSize(sizes.first());
      break;
    }
  }
  Refresh();
}

QIcon Grid::image(int number) const {
  return number >= 1 && number <= d->images.size() ? d->images.at(number - 1) : QIcon();
}


// --- Bound mode ---

void Grid::SetRecordSource(GridRecordSource *source) {
  if (d->bound) {
    d->view->setModel(d->model);
    delete d->bound;
    d->bound = nullptr;
  }
  d->selBookmarks.clear();
  if (!source) {
    d->view->verticalHeader()->hide();
    applyColumnWidths();
    applyRowLayout();
    return;
  }
  d->bound = new GridBoundModel(source, this);
  // The rows' height is set before the rows come: set after, it is given
  // to every row of the table once more.
  QHeaderView *rows = d->view->verticalHeader();
  rows->setDefaultSectionSize(d->model->defaultRowHeight());
  d->view->setModel(d->bound);
  d->view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  d->view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The record selectors: a click selects the whole row, the row in edit
  // carries its mark.
  rows->show();
  rows->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 4);
  connect(d->bound, &GridBoundModel::afterColUpdate, this, [this](int, int field) { Q_EMIT AfterColUpdate(field); });
  connect(d->view->selectionModel(), &QItemSelectionModel::currentChanged, this, &Grid::boundCurrentChanged);
  connect(d->view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Keep the order in which rows were selected, as the list of
    // bookmarks of a data-bound grid does.
    // The rows whose every column is selected, read from the ranges:
    // asking the selection model for its rows costs a look through every
    // range for every row, which many scattered rows make quadratic.
    QList<qint64> now;
    const int lastCol = d->bound->columnCount() - 1;
    QSet<int> rows;
    for (const QItemSelectionRange &r : d->view->selectionModel()->selection())
      if (r.left() <= 0 && r.right() >= lastCol)
        for (int row = r.top(); row <= r.bottom(); ++row)
          if (!rows.contains(row) && !d->bound->isNewRow(row)) {
            rows.insert(row);
            now.push_back(d->bound->source()->bookmark(row));
          }
    // Sets, so selecting every row of a large table stays linear.
    const QSet<qint64> nowSet(now.begin(), now.end());
    QList<qint64> kept;
    QSet<qint64> keptSet;
    for (qint64 b : std::as_const(d->selBookmarks))
      if (nowSet.contains(b)) {
        kept.push_back(b);
        keptSet.insert(b);
      }
    for (qint64 b : std::as_const(now))
      if (!keptSet.contains(b)) kept.push_back(b);
    d->selBookmarks = kept;
  });
  if (source->rowCount() > 0 && source->fieldCount() > 0)
    d->view->selectionModel()->setCurrentIndex(d->bound->index(0, 0), QItemSelectionModel::NoUpdate);
  if (d->showCurrentRow) d->bound->setMarkedRow(d->view->currentIndex().row());
}

GridRecordSource *Grid::RecordSource() const { return d->bound ? d->bound->source() : nullptr; }

void Grid::Rebind() {
  if (!d->bound) return;
  const qint64 keep = Bookmark();
  const int col = std::max(0, Col());
  d->bound->reload();
  d->selBookmarks.clear();
  const QModelIndex i = boundIndex(keep, col);
  const QModelIndex target = i.isValid() ? i : d->bound->index(0, col);
  if (target.isValid()) d->view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}

QModelIndex Grid::boundIndex(qint64 bookmark, int col) const {
  if (!d->bound) return QModelIndex();
  const int row = d->bound->source()->rowOfBookmark(bookmark);
  return row < 0 ? QModelIndex() : d->bound->index(row, col);
}

void Grid::boundCurrentChanged(const QModelIndex &current, const QModelIndex &previous) {
  if (d->bound && d->showCurrentRow) d->bound->setMarkedRow(current.row());
  if (!d->bound || d->returningToEdit) return;
  const int editRow = d->bound->editRow();
  if (editRow < 0 || current.row() == editRow) return;
  if (d->bound->commitRow()) return;
  // The row could not be written: back into it, at the refused field when
  // there is one, with the typed text still in the buffer.
  d->returningToEdit = true;
  const int field = d->bound->firstRefusedField();
  const QModelIndex back = d->bound->index(editRow, field >= 0 ? field : std::max(0, previous.column()));
  d->view->selectionModel()->setCurrentIndex(back, QItemSelectionModel::ClearAndSelect);
  d->returningToEdit = false;
  if (field >= 0) d->view->edit(back);
}

int Grid::Col() const {
  const QModelIndex i = d->view->currentIndex();
  return i.isValid() ? i.column() : -1;
}

void Grid::setCol(int col) {
  const QModelIndex cur = d->view->currentIndex();
  const QModelIndex i = d->view->model()->index(cur.isValid() ? cur.row() : 0, col);
  if (i.isValid()) d->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

int Grid::LeftCol() const {
  const int c = d->view->columnAt(0);
  return c < 0 ? 0 : c;
}

void Grid::setLeftCol(int col) {
  QHeaderView *h = d->view->horizontalHeader();
  if (col < 0 || col >= h->count()) return;
  d->view->horizontalScrollBar()->setValue(h->sectionPosition(col));
}

int Grid::VisibleCols() const {
  QHeaderView *h = d->view->horizontalHeader();
  const int width = d->view->viewport()->width();
  int n = 0;
  for (int c = LeftCol(); c < h->count(); ++c) {
    if (h->isSectionHidden(c)) continue;
    if (h->sectionViewportPosition(c) >= width) break;
    ++n;
  }
  return n;
}

qint64 Grid::Bookmark() const {
  const QModelIndex i = d->view->currentIndex();
  return d->bound && i.isValid() && !d->bound->isNewRow(i.row()) ? d->bound->source()->bookmark(i.row()) : -1;
}

void Grid::setBookmark(qint64 bookmark) {
  const QModelIndex i = boundIndex(bookmark, std::max(0, Col()));
  if (!i.isValid()) return;
  d->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  d->view->scrollTo(i);
}

int Grid::ColumnWidth(int col) const { return d->view->horizontalHeader()->sectionSize(col); }

void Grid::setColumnWidth(int col, int pixels) {
  if (col < 0 || col >= d->view->horizontalHeader()->count() || pixels < 0) return;
  d->view->horizontalHeader()->resizeSection(col, pixels);
}

void Grid::FitColumnWidths() {
  if (!d->bound) return;
  QHeaderView *h = d->view->horizontalHeader();
  const int n = h->count();
  if (n == 0) return;
  const int room = d->view->viewport()->width();
  const int widest = std::max(80, room / 3);
  // The records the view has met are enough to judge a column; reading a
  // large table whole for its widths would take long.
  const int sample = std::min(d->bound->rowCount(), 200);
  const QFontMetrics cellFont(d->view->font());
  const QFontMetrics titleFont(h->font());
  QList<int> widths;
  int total = 0;
  for (int c = 0; c < n; ++c) {
    int need = titleFont.horizontalAdvance(d->bound->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < sample; ++r)
      need = std::max(need, cellFont.horizontalAdvance(d->bound->data(d->bound->index(r, c), Qt::DisplayRole).toString()));
    const int w = std::clamp(need + 16, 40, widest);
    widths.push_back(w);
    total += h->isSectionHidden(c) ? 0 : w;
  }
  // Room left over goes to the columns in proportion to their widths.
  if (total > 0 && total < room) {
    const double scale = double(room) / total;
    for (int &w : widths) w = int(w * scale);
  }
  for (int c = 0; c < n; ++c) h->resizeSection(c, widths[c]);
}

void Grid::setShowCurrentRow(bool show) {
  d->showCurrentRow = show;
  if (d->bound) d->bound->setMarkedRow(show ? d->view->currentIndex().row() : -1);
}

bool Grid::ColumnVisible(int col) const {
  QHeaderView *h = d->view->horizontalHeader();
  return col >= 0 && col < h->count() && !h->isSectionHidden(col);
}

void Grid::setColumnVisible(int col, bool visible) {
  QHeaderView *h = d->view->horizontalHeader();
  if (col < 0 || col >= h->count()) return;
  d->view->setColumnHidden(col, !visible);
  // The current cell leaves a column that hides, for the nearest one still
  // shown in its row, so typing and the cell commands reach a field the
  // user sees.
  const QModelIndex current = d->view->currentIndex();
  if (visible || !current.isValid() || current.column() != col) return;
  for (int step = 1; step < h->count(); ++step)
    for (int c : {col + step, col - step})
      if (c >= 0 && c < h->count() && !h->isSectionHidden(c)) {
        d->view->selectionModel()->setCurrentIndex(current.siblingAtColumn(c), QItemSelectionModel::NoUpdate);
        return;
      }
}

QString Grid::ColumnValue(int col) const {
  const QModelIndex cur = d->view->currentIndex();
  if (!d->bound || !cur.isValid()) return QString();
  return d->bound->index(cur.row(), col).data(Qt::EditRole).toString();
}

QString Grid::ColumnCellValue(int col, qint64 bookmark) const {
  const QModelIndex i = boundIndex(bookmark, col);
  return i.isValid() ? i.data(Qt::EditRole).toString() : QString();
}

QList<qint64> Grid::SelBookmarks() const { return d->selBookmarks; }

void Grid::SelBookmarksAdd(qint64 bookmark) {
  const QModelIndex i = boundIndex(bookmark, 0);
  if (i.isValid())
    d->view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Grid::SelBookmarksAdd(const QList<qint64> &bookmarks) {
  if (!d->bound) return;
  // One selection change for them all, in the order given.
  std::vector<int> wanted;
  for (qint64 b : bookmarks) {
    const int row = d->bound->source()->rowOfBookmark(b);
    if (row >= 0) wanted.push_back(row);
  }
  std::sort(wanted.begin(), wanted.end());
  const int lastCol = std::max(0, d->bound->columnCount() - 1);
  QItemSelection rows;
  for (size_t i = 0; i < wanted.size();) {
    size_t j = i;
    while (j + 1 < wanted.size() && wanted[j + 1] <= wanted[j] + 1) ++j;
    rows.select(d->bound->index(wanted[i], 0), d->bound->index(wanted[j], lastCol));
    i = j + 1;
  }
  // The ranges already span whole rows: asking the model to widen them to
  // rows would merge them one by one, quadratic in scattered rows.
  d->view->selectionModel()->select(rows, QItemSelectionModel::Select);
  QList<qint64> ordered;
  QSet<qint64> had(d->selBookmarks.begin(), d->selBookmarks.end());
  ordered = d->selBookmarks;
  for (qint64 b : bookmarks)
    if (boundIndex(b, 0).isValid() && !had.contains(b)) {
      ordered.push_back(b);
      had.insert(b);
    }
  d->selBookmarks = ordered;
}

void Grid::SelBookmarksRemove(int index) {
  if (index < 0 || index >= d->selBookmarks.size()) return;
  const QModelIndex i = boundIndex(d->selBookmarks[index], 0);
  if (i.isValid())
    d->view->selectionModel()->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

int Grid::SelStartCol() const {
  const QModelIndexList cols = d->view->selectionModel()->selectedColumns();
  int first = -1;
  for (const QModelIndex &i : cols) first = first < 0 ? i.column() : std::min(first, i.column());
  return first;
}

int Grid::SelEndCol() const {
  const QModelIndexList cols = d->view->selectionModel()->selectedColumns();
  int last = -1;
  for (const QModelIndex &i : cols) last = std::max(last, i.column());
  return last;
}

int Grid::RowHeightAll() const { return d->view->verticalHeader()->defaultSectionSize(); }

void Grid::setRowHeightAll(int pixels) {
  if (pixels > 0) d->view->verticalHeader()->setDefaultSectionSize(pixels);
}

bool Grid::AllowUpdate() const { return d->bound ? d->bound->editable() : Editable(); }

void Grid::setAllowUpdate(bool allow) {
  if (!d->bound) {
    setEditable(allow);
    return;
  }
  d->bound->setEditable(allow);
  d->view->setEditTriggers(allow ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

bool Grid::AllowAddNew() const { return d->bound && d->bound->addNew(); }

void Grid::setAllowAddNew(bool allow) {
  if (d->bound) d->bound->setAddNew(allow);
}

bool Grid::EditPending() const { return d->bound && d->bound->editRow() >= 0; }

void Grid::EditCurrentCellSelected() { static_cast<GridTableView *>(d->view)->editSelectingAll(); }

void Grid::FinishEdit() { static_cast<GridTableView *>(d->view)->finishEditing(); }

bool Grid::CommitRow() {
  if (!d->bound) return true;
  // An editor still open hands its text over first.
  FinishEdit();
  return d->bound->commitRow();
}

void Grid::CancelRow() {
  if (d->bound) d->bound->cancelRow();
}

// --- Events ---

void Grid::headerClicked(int section) {
  Q_EMIT ColHeaderClick(section + 1);
  if (!d->allowSorting || !d->model->validCol(section)) return;
  // A second click on the same column turns the order round.
  const bool ascending = section == d->sortedCol ? !d->sortedAscending : true;
  d->model->sortByColumn(section, ascending);
  d->sortedCol = section;
  d->sortedAscending = ascending;
  QHeaderView *h = d->view->horizontalHeader();
  h->setSortIndicator(section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  h->setSortIndicatorShown(true);
}

void Grid::KeepKeysFromShortcuts(const QList<QKeyCombination> &keys) { d->keptKeys = keys; }

bool Grid::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride && !d->keptKeys.isEmpty() && watched->isWidgetType() &&
      (watched == d->view || static_cast<QWidget *>(watched)->parentWidget() == d->view->viewport())) {
    // Accepted here, the key comes to the grid as a key press instead.
    auto *key = static_cast<QKeyEvent *>(event);
    if (d->keptKeys.contains(key->keyCombination())) {
      key->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && d->bound && watched != d->view && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->parentWidget() == d->view->viewport()) {
    // A key typed into the cell's editor.
    auto *key = static_cast<QKeyEvent *>(event);
    auto [vk, shift] = keyCodeOf(*key);
    if (vk == 0) return false;
    // The handler may close the editor and see it deleted (a window it
    // showed took the focus, and its event loop ran).
    const QPointer<QObject> editor(watched);
    Q_EMIT KeyDown(vk, shift);
    // A handler that closed the editor (it wrote the row, or showed a
    // window that took the focus) has been told the key: passed on, the
    // key would come to the view and be told a second time.
    const bool editorOpen =
        editor && static_cast<GridTableView *>(d->view)->editing() && static_cast<QWidget *>(watched)->isVisible();
    // A key the handler took (its code set to 0) stays away from the editor.
    if (vk != 0 && editorOpen) return false;
    key->accept();
    return true;
  }
  if (watched == d->view && event->type() == QEvent::KeyPress) {
    // A key the cell's editor passed on has been told already.
    if (const QWidget *focus = QApplication::focusWidget(); d->bound && focus && focus != d->view &&
                                                            focus->parentWidget() == d->view->viewport())
      return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto [vk, shift] = keyCodeOf(*key);
    if (vk == 0) return false;
    Q_EMIT KeyDown(vk, shift);
    if (vk == 0) {
      key->accept();
      return true;
    }
    // Esc outside a cell's editor drops the row's edits.
    if (vk == vk::Escape && d->bound && d->bound->editRow() >= 0 &&
        !static_cast<GridTableView *>(d->view)->editing()) {
      d->bound->cancelRow();
      key->accept();
      return true;
    }
    return false;
  }
  if (watched != d->view->viewport()) return QWidget::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto *mouse = static_cast<QMouseEvent *>(event);
      const QModelIndex i = d->view->indexAt(mouse->position().toPoint());
      const int row = i.isValid() ? i.row() + 1 : 0, col = i.isValid() ? i.column() + 1 : 0;
      if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && row > 0 &&
          col == d->tree[0] && RowTreeButton(row) &&
          treeButtonRect(d->view->visualRect(i), RowLevel(row), d->tree[1], d->tree[2])
              .adjusted(-2, -2, 2, 2)
              .contains(mouse->position().toPoint())) {
        setRowExpanded(row, !RowExpanded(row));
        return true;
      }
      const int button = buttonMask(mouse->button()), shift = shiftState(mouse->modifiers());
      if (event->type() == QEvent::MouseButtonPress) Q_EMIT MouseDown(button, shift, row, col);
      else Q_EMIT MouseUp(button, shift, row, col);
      break;
    }
    case QEvent::MouseMove: {
      const QModelIndex i = d->view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
      const int row = i.isValid() ? i.row() : -1, col = i.isValid() ? i.column() : -1;
      if (row == d->hoverRow && col == d->hoverCol) break;
      if (d->hoverRow >= 0) Q_EMIT MouseLeave(d->hoverRow + 1, d->hoverCol + 1);
      d->hoverRow = row;
      d->hoverCol = col;
      if (row >= 0) Q_EMIT MouseEnter(row + 1, col + 1);
      break;
    }
    case QEvent::Leave:
      if (d->hoverRow >= 0) {
        const int row = d->hoverRow, col = d->hoverCol;
        d->hoverRow = d->hoverCol = -1;
        Q_EMIT MouseLeave(row + 1, col + 1);
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vh

#include "moc_grid.cpp"
