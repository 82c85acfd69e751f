#include "common/text_windows/shapes_symbols_window.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/symbol_fonts.h"
#include "common/text_windows/character_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

// The characters chosen last, for the program's run only.
int &lastShape() {
  static int index = 0;
  return index;
}
int &lastSymbol() {
  static int index = 0;
  return index;
}

const QStringList &elementSizes() {
  static const QStringList sizes{QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                 QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
                                 QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20")};
  return sizes;
}

// The style window offers the first nine sizes.
const QStringList &padElementSizes() {
  static const QStringList sizes = elementSizes().mid(0, 9);
  return sizes;
}

QObject *symbolInsertTarget() { return Host::current().value(QStringLiteral("SymbolInsertTarget")).value<QObject *>(); }

}  // namespace

const QList<int> &frmElements::shapeCodes() {
  static const QList<int> codes{74, 75,  76,  223, 224, 225, 226, 239, 240, 241, 242, 199, 196, 228, 230, 229,
                                227, 252, 70,  69,  43,  42,  38,  40,  36,  33,  63,  64,  45,  48,  49,  50,
                                51, 52,  53,  55,  56,  58,  59,  60,  85,  110, 111, 251, 119, 117, 54,  122};
  return codes;
}

const QList<int> &frmElements::symbolCodes() {
  static const QList<int> codes{150, 151, 149, 183, 145, 146, 139, 155, 171, 187, 147, 148, 188, 189, 190, 167,
                                169, 163, 165, 177, 134, 196, 228, 214, 246, 220, 252, 223, 140, 156, 205, 237,
                                201, 233, 193, 225, 211, 243, 218, 250, 221, 253, 204, 236, 200, 232, 192, 224,
                                210, 242, 217, 249, 206, 238, 202, 234, 194, 226, 212, 244, 219, 251, 195, 227,
                                213, 245, 207, 239, 203, 235, 159, 255, 197, 229, 216, 248, 198, 230, 199, 231,
                                209, 241, 138, 154, 208, 240, 222, 254, 161, 191, 181};
  return codes;
}

QString frmElements::shapeCharacter(int index) {
  const char32_t c = wingdingsCharacter(static_cast<unsigned char>(shapeCodes().value(index)));
  return c ? QString::fromUcs4(&c, 1) : QString();
}

QString frmElements::symbolCharacter(int index) {
  return QString(QChar(ansiToUnicode(static_cast<unsigned char>(symbolCodes().value(index)))));
}

QString frmElements::symbolFontName() {
  // Caladea has Cambria's metrics and stands in for it where it is missing.
  const QStringList families = QFontDatabase::families();
  if (families.contains(QStringLiteral("Cambria"))) return QStringLiteral("Cambria");
  if (families.contains(QStringLiteral("Caladea"))) return QStringLiteral("Caladea");
  return QStringLiteral("Cambria");
}

QString frmElements::shapeFontName() { return QStringLiteral("DejaVu Sans"); }

bool insertCharacterInFont(QObject *target, const QString &character, const QString &font, int size) {
  if (auto *t = qobject_cast<TextControl *>(target)) {
    const QString oldName = t->fontName();
    const double oldSize = t->fontSize();
    // The character, its font and the text's own font after it are one
    // step to undo.
    QTextCursor step(t->document());
    step.beginEditBlock();
    t->setSelText(character);
    // The character takes the kind's font; what is typed after it the
    // text's own again.
    const int end = t->selStart();
    // The control counts a character beyond the basic plane once, the
    // string twice: by the string the character before would change too.
    const int length = int(character.toUcs4().size());
    t->setSelStart(end - length);
    t->setSelLength(length);
    t->setFontSize(size);
    t->setFontName(font);
    t->setSelStart(end);
    t->setSelLength(0);
    if (!oldName.isEmpty()) t->setFontName(oldName);
    if (oldSize > 0) t->setFontSize(oldSize);
    step.endEditBlock();
    t->setDataChanged(true);
    return true;
  }
  if (auto *edit = qobject_cast<QTextEdit *>(target)) {
    QTextCursor c = edit->textCursor();
    const QTextCharFormat before = c.charFormat();
    QTextCharFormat shape = before;
    shape.setFontFamilies({font});
    shape.setFontPointSize(size);
    c.insertText(character, shape);
    c.setCharFormat(before);
    edit->setTextCursor(c);
    edit->setCurrentCharFormat(before);
    return true;
  }
  // Plain boxes carry no font of their own: the character alone.
  return insertPlainCharacter(target, character);
}

frmElements::frmElements(QWidget *parent, ElementsEdition edition) : QDialog(parent), edition_(edition) {
  setObjectName(QStringLiteral("frmElements"));
  setWindowTitle(QStringLiteral("Shapes & Symbols"));
  Host &h = Host::current();
  // The text database program's form (host value "ElementsTextDatabaseForm"
  // 1): sizes up to 16 points, and buttons that say which list they take.
  const bool textDatabaseForm = h.value(QStringLiteral("ElementsTextDatabaseForm"), 0).toInt() == 1;
  textDatabaseForm_ = textDatabaseForm;
  const QStringList &sizeEntries = edition_.styleElements || textDatabaseForm ? padElementSizes() : elementSizes();
  menuBar = new QMenuBar(this);
  auto command = [this](const char *name, const char *caption, auto handler) {
    QAction *a = menuBar->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, handler);
  };
  command("mnuExit", "E&xit", [this] { reject(); });
  command("mnuShape", "&Shape", [this] { InsertChosenShape(); });
  command("mnuSymbol", "S&ymbol", [this] { InsertChosenSymbol(); });

  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstShapes = objectNamed(new QListWidget(this), "lstShapes");
  lstSymbols = objectNamed(new QListWidget(this), "lstSymbols");
  lstShapeSize = objectNamed(new QListWidget(this), "lstShapeSize");
  lstSymbolSize = objectNamed(new QListWidget(this), "lstSymbolSize");
  // Columns: the shapes in four, the symbols in five; each list's cells
  // share its width out among them (fitColumns).
  for (QListWidget *list : {lstShapes, lstSymbols}) {
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setUniformItemSizes(true);
    // A character wider than its cell is drawn whole, never as an ellipsis.
    list->setTextElideMode(Qt::ElideNone);
  }
  QFont shapes(shapeFontName(), 16);
  lstShapes->setFont(shapes);
  for (int i = 0; i < shapeCodes().size(); ++i) lstShapes->addItem(shapeOf(i));
  QFont symbols(symbolFontName(), 14);
  lstSymbols->setFont(symbols);
  for (int i = 0; i < symbolCodes().size(); ++i) lstSymbols->addItem(symbolCharacter(i));
  lstShapeSize->addItems(sizeEntries);
  lstSymbolSize->addItems(sizeEntries);
  lstShapes->setCurrentRow(qBound(0, lastShape(), lstShapes->count() - 1));
  lstSymbols->setCurrentRow(qBound(0, lastSymbol(), lstSymbols->count() - 1));
  auto sizeRow = [&h, &sizeEntries](const char *role, const char *sizeRole) {
    const int kept = h.keptValue(QLatin1String(role), -1).toInt();
    if (kept >= 0 && kept < int(sizeEntries.size())) return kept;
    const int at = sizeEntries.indexOf(QString::number(h.keptValue(QLatin1String(sizeRole), 12).toInt()));
    return int(at >= 0 ? at : sizeEntries.indexOf(QStringLiteral("12")));
  };
  lstShapeSize->setCurrentRow(sizeRow("ShapeSizeIndex", "ShapeFontSize"));
  lstSymbolSize->setCurrentRow(sizeRow("SymbolSizeIndex", "SymbolFontSize"));
  QApplication::restoreOverrideCursor();

  cmdAccept1 = objectNamed(new QPushButton(QStringLiteral("Insert &shape"), this), "cmdAccept1");
  cmdAccept2 = objectNamed(new QPushButton(QStringLiteral("Insert s&ymbol"), this), "cmdAccept2");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");

  auto *frame = new QGroupBox(this);
  auto *lists = new QHBoxLayout(frame);
  auto *shapeColumn = new QVBoxLayout;
  shapeColumn->addWidget(lstShapes, 1);
  shapeColumn->addWidget(new QLabel(QStringLiteral("Size"), this));
  shapeColumn->addWidget(lstShapeSize);
  shapeColumn->addWidget(cmdAccept1);
  auto *symbolColumn = new QVBoxLayout;
  symbolColumn->addWidget(lstSymbols, 1);
  symbolColumn->addWidget(new QLabel(QStringLiteral("Size"), this));
  symbolColumn->addWidget(lstSymbolSize);
  symbolColumn->addWidget(cmdAccept2);
  for (QListWidget *sizes : {lstShapeSize, lstSymbolSize}) sizes->setFixedHeight(104);
  lstShapes->setMinimumSize(150, 160);
  lstSymbols->setMinimumSize(200, 160);
  // The shapes take 9/30 of the frame, the symbols the rest.
  lists->addLayout(shapeColumn, 9);
  lists->addLayout(symbolColumn, 21);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(frame, 1);
  if (edition_.styleElements) {
    auto *style = new QGroupBox(QStringLiteral("Style elements"), this);
    auto *row = new QHBoxLayout(style);
    cmdPicture = objectNamed(new QPushButton(QStringLiteral("&Insert piicture"), style), "cmdPicture");
    cmdHorizontalLine = objectNamed(new QPushButton(QStringLiteral("&Horizontal line"), style), "cmdHorizontalLine");
    cmdBackground = objectNamed(new QPushButton(QStringLiteral("&Background image"), style), "cmdBackground");
    cmdRemoveIndent = objectNamed(new QPushButton(QStringLiteral("&Remove indentation"), style), "cmdRemoveIndent");
    for (QPushButton *b : {cmdPicture, cmdHorizontalLine, cmdBackground, cmdRemoveIndent}) row->addWidget(b);
    cmdPicture->setDefault(true);
    connect(cmdPicture, &QPushButton::clicked, this, [this] { insertMarker(QStringLiteral("#image: ??? #")); });
    connect(cmdHorizontalLine, &QPushButton::clicked, this, [this] { insertMarker(QStringLiteral("#bar")); });
    connect(cmdBackground, &QPushButton::clicked, this, [this] { insertMarker(QStringLiteral("#back: ??? #")); });
    connect(cmdRemoveIndent, &QPushButton::clicked, this, [this] { removeIndentation(); });
    layout->addWidget(style);
  }
  if (textDatabaseForm && !edition_.styleElements && !edition_.finderForm) {
    cmdAccept1->setText(QStringLiteral("Insert shape (left window)"));
    cmdAccept2->setText(QStringLiteral("Insert symbol (right window)"));
    cmdClose->setText(QStringLiteral("Close window"));
  }
  if (edition_.styleElements || edition_.finderForm) {
    cmdAccept1->setText(QStringLiteral("Insert S&hape"));
    cmdAccept2->setText(QStringLiteral("Insert Sy&mbol"));
    cmdClose->setText(QStringLiteral("&Cancel"));
    // The finder's title where a window is both.
    setWindowTitle(edition_.finderForm ? QStringLiteral("Shapes %1; Symbols %2").arg(shapeFontName(), symbolFontName())
                                       : QStringLiteral("List fonts: 1) %1; 2) %2").arg(shapeFontName(), symbolFontName()));
  }
  layout->addLayout(buttons);
  setMinimumSize(twipsToPixels(6000), twipsToPixels(5000));
  resize(twipsToPixels(8600), twipsToPixels(7000));
  // The style elements' frame takes its room below the lists.
  if (edition_.styleElements) resize(width(), std::max(height(), minimumSizeHint().height() + 40));
  // A program that keeps the window's size binds "ElementsWindowWidth" and
  // "...Height"; one kept smaller than the window can be used at is not.
  if (!edition_.styleElements && h.hasSetting(QStringLiteral("ElementsWindowWidth"))) {
    const int width = h.setting(QStringLiteral("ElementsWindowWidth"), 0).toInt();
    const int height = h.setting(QStringLiteral("ElementsWindowHeight"), 0).toInt();
    if (width >= 6000 && height >= 5000) resize(twipsToPixels(width), twipsToPixels(height));
  }
  const int top = h.keptValue(QStringLiteral("ElementsWindowTop"), -1).toInt();
  const int left = h.keptValue(QStringLiteral("ElementsWindowLeft"), -1).toInt();
  if (edition_.styleElements) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  } else if (top >= 0 && left >= 0 && (top > 0 || left > 0)) {
    // A settings line never written holds 0 for both: no place was kept.
    move(twipsToPixels(left), twipsToPixels(top));
  }
  if (h.mainWindow()) FitFormIntoWorkArea(h.mainWindow(), this);
  ApplyWindowStyle(this);

  connect(lstShapeSize, &QListWidget::itemClicked, this, [this, &h] {
    h.keepValue(QStringLiteral("ShapeFontSize"), lstShapeSize->currentItem()->text().toInt());
    h.keepValue(QStringLiteral("ShapeSizeIndex"), lstShapeSize->currentRow());
  });
  connect(lstSymbolSize, &QListWidget::itemClicked, this, [this, &h] {
    h.keepValue(QStringLiteral("SymbolFontSize"), lstSymbolSize->currentItem()->text().toInt());
    h.keepValue(QStringLiteral("SymbolSizeIndex"), lstSymbolSize->currentRow());
  });
  connect(lstShapes, &QListWidget::itemDoubleClicked, this, [this] { InsertChosenShape(); });
  connect(lstSymbols, &QListWidget::itemDoubleClicked, this, [this] { InsertChosenSymbol(); });
  connect(cmdAccept1, &QPushButton::clicked, this, [this] { InsertChosenShape(); });
  connect(cmdAccept2, &QPushButton::clicked, this, [this] { InsertChosenSymbol(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
  // The window sees the keys before its controls.
  for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);
  lstShapes->setFocus();
}

void frmElements::showModal(QWidget *parent, ElementsEdition edition) {
  frmElements window(parent, edition);
  runModal(window);
}

void frmElements::insertCharacter(const QString &character, const QString &font, int size, Kind kind) {
  QObject *target = symbolInsertTarget();
  if (!target || character.isEmpty()) return;
  insertCharacterInFont(target, character, font, size);
  // The text database program's form reopens each list on the entry last
  // inserted from it, not on one only highlighted there.
  if (!textDatabaseForm_ || kind == Kind::Shape) lastShape() = lstShapes->currentRow();
  if (!textDatabaseForm_ || kind == Kind::Symbol) lastSymbol() = lstSymbols->currentRow();
  accept();
}

QString frmElements::shapeOf(int row) const {
  if (edition_.styleElements && shapeCodes().value(row) == 251) {
    const char32_t c = wingdingsCharacter(113);
    return QString::fromUcs4(&c, 1);
  }
  return shapeCharacter(row);
}

void frmElements::insertMarker(const QString &marker) {
  QObject *target = symbolInsertTarget();
  if (auto *t = qobject_cast<TextControl *>(target)) {
    t->setSelText(marker);
    t->setDataChanged(true);
  } else if (target) {
    insertPlainCharacter(target, marker);
  }
  accept();
}

void frmElements::removeIndentation() {
  QObject *target = symbolInsertTarget();
  if (auto *t = qobject_cast<TextControl *>(target)) {
    t->setTabCurrent(1);
    t->setIndentR(0);
    t->setIndentFL(0);
    t->setIndentL(0);
    t->setDataChanged(true);
  }
  accept();
}

void frmElements::InsertChosenShape() {
  const int size = lstShapeSize->currentItem() ? lstShapeSize->currentItem()->text().toInt() : 12;
  insertCharacter(shapeOf(lstShapes->currentRow()), shapeFontName(), size, Kind::Shape);
}

void frmElements::InsertChosenSymbol() {
  const int size = lstSymbolSize->currentItem() ? lstSymbolSize->currentItem()->text().toInt() : 12;
  insertCharacter(symbolCharacter(lstSymbols->currentRow()), symbolFontName(), size, Kind::Symbol);
}

void frmElements::fitColumns(QListWidget *list, int columns) {
  // The list lays its rows out within room for a scroll bar that it does
  // not show yet.
  int width = list->viewport()->width() - 1;
  if (!list->verticalScrollBar()->isVisible())
    width -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  if (width < columns) return;
  const QSize cell(width / columns, list->fontMetrics().height() * 3 / 2 + 4);
  if (list->gridSize() != cell) list->setGridSize(cell);
}

bool frmElements::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize) {
    if (watched == lstShapes->viewport()) fitColumns(lstShapes, kShapeColumns);
    else if (watched == lstSymbols->viewport()) fitColumns(lstSymbols, kSymbolColumns);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    // The pad's form: Enter or "-" in the shapes or on the window itself.
    if (edition_.styleElements && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) &&
        (watched == lstShapes || watched == this)) {
      InsertChosenShape();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == lstShapes) {
        InsertChosenShape();
        return true;
      }
      if (watched == lstSymbols) {
        InsertChosenSymbol();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmElements::done(int result) {
  Host &h = Host::current();
  h.keepValue(QStringLiteral("ElementsWindowTop"), pixelsToTwips(y()));
  h.keepValue(QStringLiteral("ElementsWindowLeft"), pixelsToTwips(x()));
  if (!edition_.styleElements && h.hasSetting(QStringLiteral("ElementsWindowWidth"))) {
    h.setSetting(QStringLiteral("ElementsWindowWidth"), pixelsToTwips(width()));
    h.setSetting(QStringLiteral("ElementsWindowHeight"), pixelsToTwips(height()));
  }
  QDialog::done(result);
}

}  // namespace vh
