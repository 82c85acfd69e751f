#include "common/format_dialogs/all_fonts_table.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh::allfonts {

namespace {
AllFontsMemory &ownMemory() {
  static AllFontsMemory m;
  return m;
}
}  // namespace

frmASCIIBox::frmASCIIBox(QWidget *parent, AllFontsOptions options) : QDialog(parent), options_(options) {
  if (!options_.memory) options_.memory = &ownMemory();
  setObjectName(QStringLiteral("frmASCIIBox"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("All available fonts"));
  WhichFont = objectNamed(new QListWidget(this), "WhichFont");
  QStringList families;
  for (const QString &f : QFontDatabase::families())
    if (!f.trimmed().isEmpty()) families << f;
  families.sort(Qt::CaseInsensitive);
  WhichFont->addItems(families);
  WhichFont->setMinimumWidth(200);
  WhichChar = objectNamed(new QListWidget(this), "WhichChar");
  WhichChar->setViewMode(QListView::IconMode);
  WhichChar->setMovement(QListView::Static);
  WhichChar->setResizeMode(QListView::Adjust);
  WhichChar->setUniformItemSizes(true);
  WhichChar->setSelectionMode(QAbstractItemView::ExtendedSelection);
  WhichChar->setMinimumSize(twipsToPixels(7455), twipsToPixels(5460));
  const auto button = [this](const char *name, const QString &caption, void (frmASCIIBox::*run)()) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  cmdChoose = button("cmdChoose", QStringLiteral("Click &font to use  ( %1 )").arg(families.size()),
                     &frmASCIIBox::FillCharacterList);
  cmdInsert = button("cmdInsert", QStringLiteral("Insert into &text ( Ins )"), &frmASCIIBox::InsertIntoText);
  cmdValue = button("cmdValue", QStringLiteral("Char. &value"), &frmASCIIBox::ShowCharValue);
  cmdZoomOut = button("cmdZoomOut", QStringLiteral("Zoom &out"), &frmASCIIBox::ZoomOut);
  cmdZoomIn = button("cmdZoomIn", QStringLiteral("Zoom &in"), &frmASCIIBox::ZoomIn);
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), &frmASCIIBox::Cancel);
  auto *grid = new QGridLayout(this);
  grid->addWidget(WhichFont, 0, 0);
  grid->addWidget(WhichChar, 0, 1);
  grid->addWidget(cmdChoose, 1, 0);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdInsert, cmdValue, cmdZoomOut, cmdZoomIn, cmdCancel}) row->addWidget(b);
  grid->addLayout(row, 1, 1);
  grid->setColumnStretch(1, 1);
  connect(WhichFont, &QListWidget::itemClicked, this, [this] { FillCharacterList(); });
  connect(WhichChar, &QListWidget::itemDoubleClicked, this, [this] { InsertIntoText(); });
  WhichFont->installEventFilter(this);
  WhichChar->installEventFilter(this);

  const AllFontsMemory &m = *options_.memory;
  if (WhichFont->count() > 0) WhichFont->setCurrentRow(qBound(0, m.fontRow, WhichFont->count() - 1));
  size_ = m.size >= 8 && m.size <= 36 ? m.size : 12;
  FillCharacterList();
  if (options_.centredOnScreen) {
    adjustSize();
    CentreFormOnScreen(this, parentWidget());
  } else if (QWidget *main = parentWidget()) {
    adjustSize();
    const QWidget *top = main->window();
    move(top->x() + (top->width() - width()) / 2, top->y() + (top->height() - height()) / 2);
  }
  QApplication::restoreOverrideCursor();
}

std::optional<frmASCIIBox::Choice> frmASCIIBox::choose(QWidget *parent, AllFontsOptions options) {
  frmASCIIBox w(parent, options);
  runModal(w);
  return w.choice_;
}

void frmASCIIBox::applySize() {
  QFont f = WhichChar->font();
  f.setPointSize(size_);
  f.setBold(false);
  f.setItalic(false);
  WhichChar->setFont(f);
  const int cell = QFontMetrics(f).height() * 3 / 2 + 4;
  WhichChar->setGridSize(QSize(cell, cell));
}

void frmASCIIBox::FillCharacterList() {
  WhichChar->clear();
  QFont f(WhichFont->currentItem() ? WhichFont->currentItem()->text() : QString());
  WhichChar->setFont(f);
  applySize();
  // The code page's characters; the codes it leaves undefined are skipped.
  for (int code = 33; code <= 255; ++code) {
    const char16_t c = ansiToUnicode(static_cast<unsigned char>(code));
    if (c >= 0x80 && c < 0xA0) continue;
    auto *item = new QListWidgetItem(QString(QChar(c)), WhichChar);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(Qt::UserRole, code);
  }
  if (WhichChar->count() > 0) WhichChar->setCurrentRow(0);
}

void frmASCIIBox::ZoomIn() {
  for (int step : kSizes)
    if (step > size_) {
      size_ = step;
      break;
    }
  applySize();
}

void frmASCIIBox::ZoomOut() {
  int smaller = size_;
  for (int step : kSizes)
    if (step < size_) smaller = step;
  size_ = smaller;
  applySize();
}

void frmASCIIBox::ShowCharValue() {
  const QListWidgetItem *item = WhichChar->currentItem();
  if (!item) return;
  msgBox(QStringLiteral("Number & Symbol :  ") + QString::number(item->data(Qt::UserRole).toInt()) +
             QStringLiteral("  ") + item->text(),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmASCIIBox::remember() {
  *options_.memory = {qMax(0, WhichFont->currentRow()), size_};
}

void frmASCIIBox::InsertIntoText() {
  QString chosen;
  for (int i = 0; i < WhichChar->count(); ++i)
    if (WhichChar->item(i)->isSelected()) chosen += WhichChar->item(i)->text();
  if (chosen.isEmpty() && WhichChar->currentItem()) chosen = WhichChar->currentItem()->text();
  choice_ = Choice{chosen, WhichFont->currentItem() ? WhichFont->currentItem()->text() : QString()};
  remember();
  accept();
}

void frmASCIIBox::Cancel() {
  remember();
  reject();
}

bool frmASCIIBox::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      if (options_.escapeKeeps) remember();
      reject();
      return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == WhichFont && (enter || key == Qt::Key_Minus)) {
      FillCharacterList();
      return true;
    }
    if (watched == WhichChar && (enter || key == Qt::Key_Insert || key == Qt::Key_Minus)) {
      InsertIntoText();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InsertInFont(TextControl &text, const QString &characters, const QString &font) {
  if (characters.isEmpty()) return;
  text.setSelText(characters);
  const int end = text.selStart();
  text.setSelStart(end - int(characters.size()));
  text.setSelLength(int(characters.size()));
  if (!font.isEmpty()) text.setFontName(font);
  text.setSelStart(end);
}

}  // namespace vh::allfonts
