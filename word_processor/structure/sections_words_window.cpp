#include "word_processor/structure/sections_words_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/window_keys.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/structure/find_in_tree_window.h"
#include "word_processor/structure/list_window_keys.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {

namespace {

QPointer<frmSectionsWords> &swTheWindow() {
  static QPointer<frmSectionsWords> w;
  return w;
}

const QStringList kSectionColumns = {QStringLiteral("Section name"), QStringLiteral("Characters"), QStringLiteral("Words"),
                                     QStringLiteral("Pages"),        QStringLiteral("Percent"),    QStringLiteral("Location")};

// The figures sort as numbers, the names as text (case ignored).
class SectionRowItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == 0) return text(0).trimmed().compare(other.text(0).trimmed(), Qt::CaseInsensitive) < 0;
    auto value = [column](const QTreeWidgetItem &i) { return QString(i.text(column)).remove(QLatin1Char(',')).toDouble(); };
    return value(*this) < value(other);
  }
};

int wordsPerPageSetting() { return int(G().settings.number(sectionwordsline::WordsPerPage)); }

}  // namespace

frmSectionsWords *frmSectionsWords::instance() { return swTheWindow(); }

frmSectionsWords *frmSectionsWords::showWindow(QWidget *parent) {
  if (swTheWindow() && !swTheWindow()->isVisible()) swTheWindow() = nullptr;
  if (!swTheWindow()) swTheWindow() = new frmSectionsWords(parent ? parent : Host::current().mainWindow());
  QPointer<frmSectionsWords> w = swTheWindow();
  w->show();
  QCoreApplication::processEvents();
  if (!w) return nullptr;
  w->raise();
  w->activateWindow();
  return w;
}

frmSectionsWords *frmSectionsWords::showModal(QWidget *parent) {
  auto *w = new frmSectionsWords(parent ? parent : Host::current().mainWindow());
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  return w;
}

frmSectionsWords::frmSectionsWords(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSectionsWords"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  // The buttons beside the menu have no keys of their own: the menu's
  // Alt keys would find both and run neither.
  auto button = [this](const char *name, QString text, const QString &tip) {
    auto *b = objectNamed(new QPushButton(text.remove(QLatin1Char('&')), this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), QStringLiteral("Exit"));
  cmdRecalculate = button("cmdRecalculate", QStringLiteral("&Reread"), QStringLiteral("Reread sections"));
  cmdSort = button("cmdSort", QStringLiteral("&Sort entries"), QStringLiteral("Sort entries by field (click on field heading)"));
  cmdPutInClip = button("cmdPutInClip", QStringLiteral("To &clipboard"), QStringLiteral("Copy to clipboard"));
  cmdFindString = button("cmdFindString", QStringLiteral("&Find string"), QStringLiteral("Find string in grid"));
  cmdMoveTo = button("cmdMoveTo", QStringLiteral("&Jump to section"), QStringLiteral("Jump to section"));
  struct Entry {
    QString caption;
    QPushButton *button;
  };
  for (const Entry &e : {Entry{QStringLiteral("E&xit"), cmdExit}, Entry{QStringLiteral("&Reread"), cmdRecalculate},
                         Entry{QStringLiteral("&Sort entries"), cmdSort}, Entry{QStringLiteral("To &clipboard"), cmdPutInClip},
                         Entry{QStringLiteral("&Find string"), cmdFindString},
                         Entry{QStringLiteral("&Jump to section"), cmdMoveTo}}) {
    QAction *a = bar->addAction(e.caption);
    QPushButton *b = e.button;
    connect(a, &QAction::triggered, b, &QPushButton::click);
  }
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdRecalculate, &QPushButton::clicked, this, &frmSectionsWords::Reread);
  connect(cmdSort, &QPushButton::clicked, this, &frmSectionsWords::cmdSort_Click);
  connect(cmdPutInClip, &QPushButton::clicked, this, &frmSectionsWords::cmdPutInClip_Click);
  connect(cmdFindString, &QPushButton::clicked, this, &frmSectionsWords::cmdFindString_Click);
  connect(cmdMoveTo, &QPushButton::clicked, this, &frmSectionsWords::cmdMoveTo_Click);

  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setHeaderLabels(kSectionColumns);
  ListView1->header()->setSectionsClickable(true);
  ListView1->installEventFilter(this);
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    static const QList<QKeyCombination> keys = {
        Qt::Key_Return, Qt::Key_Enter, Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::ALT | Qt::Key_L,
        Qt::CTRL | Qt::SHIFT | Qt::Key_L, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::ALT | Qt::Key_R,
        Qt::CTRL | Qt::SHIFT | Qt::Key_R, Qt::CTRL | Qt::SHIFT | Qt::Key_F2};
    return watched == ListView1 && keys.contains(key);
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { cmdMoveTo_Click(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmSectionsWords::SortByColumn);
  const ScribeSettings &s = G().settings;
  QFont f = ListView1->font();
  if (!s.text(sectionwordsline::FontName).isEmpty()) f.setFamily(s.text(sectionwordsline::FontName));
  if (s.real(sectionwordsline::FontSize) > 0) f.setPointSizeF(s.real(sectionwordsline::FontSize));
  f.setBold(false);

  lblWordCount = objectNamed(new QLabel(this), "lblWordCount");
  lblCharTotal = objectNamed(new QLabel(this), "lblCharTotal");
  lblPageCount = objectNamed(new QLabel(this), "lblPageCount");
  lblSortField = objectNamed(new QLabel(QStringLiteral("(none)"), this), "lblSortField");
  txtWordsPerPage = objectNamed(new QLineEdit(QString::number(wordsPerPageSetting()), this), "txtWordsPerPage");
  txtWordsPerPage->setMaximumWidth(80);
  connect(txtWordsPerPage, &QLineEdit::textChanged, this, [](const QString &t) {
    G().settings.set(sectionwordsline::WordsPerPage, t.trimmed().toInt());
  });

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdRecalculate, cmdSort, cmdPutInClip, cmdFindString, cmdMoveTo}) buttons->addWidget(b);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  outer->addWidget(ListView1, 1);
  auto *totals = new QGridLayout;
  totals->addWidget(new QLabel(QStringLiteral("Word total"), this), 0, 0);
  totals->addWidget(lblWordCount, 0, 1);
  totals->addWidget(new QLabel(QStringLiteral("Chars. total"), this), 0, 2);
  totals->addWidget(lblCharTotal, 0, 3);
  totals->addWidget(new QLabel(QStringLiteral("Page count"), this), 0, 4);
  totals->addWidget(lblPageCount, 0, 5);
  totals->addWidget(new QLabel(QStringLiteral("Words per page"), this), 1, 0);
  totals->addWidget(txtWordsPerPage, 1, 1);
  totals->addWidget(new QLabel(QStringLiteral("Sorted by field"), this), 1, 2);
  totals->addWidget(lblSortField, 1, 3, 1, 3);
  outer->addLayout(totals);

  ApplyUserFontToControls(this, 0);
  ListView1->setFont(f);
  ApplyWindowStyle(this);
  const int width = int(s.number(sectionwordsline::Width)), height = int(s.number(sectionwordsline::Height));
  const TwipsRect saved{int(s.number(sectionwordsline::Left)), int(s.number(sectionwordsline::Top)),
                        // Never kept yet: wide enough for its buttons and columns.
                        std::max(width > 0 ? width : 12000, 8500), std::max(height > 0 ? height : 6600, 4000)};
  restoreWindowPlacement(this, saved, Host::current().mainWindow());
  setMinimumSize(twipsToPixels(8500), twipsToPixels(4000));
}

void frmSectionsWords::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // The first five columns take their shares of the grid's width.
  const int w = ListView1->viewport()->width();
  static const int shares[5][2] = {{14, 30}, {9, 80}, {7, 80}, {5, 80}, {5, 80}};
  for (int c = 0; c < 5; ++c)
    ListView1->setColumnWidth(c, std::max(ListView1->header()->sectionSizeHint(c), w * shares[c][0] / shares[c][1]));
}

void frmSectionsWords::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  fill();
  ListView1->setFocus();
}

void frmSectionsWords::fill() {
  DocumentWindowBase *doc = ActiveDocument();
  read_ = doc;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ScribeSettings &s = G().settings;
  int selection = int(s.number(line::TocMarkerSelection));
  if (selection < 1 || selection > 3) selection = 1;
  // The note numbers glued to words are no letters of them.
  const QString text = doc ? doc->TXTextControl1->textForWordCount() : QString();
  figures_ = countSectionWords(text, markerSetting(line::TocMarker, "\u00A7"),
                               markerSetting(line::SecondOutlineMarker, "#"), selection);
  const int perPage = wordsPerPageSetting();
  lblWordCount->setText(formatNumber(double(figures_.totalWords), QStringLiteral("###,###,###")));
  lblCharTotal->setText(formatNumber(double(figures_.textLength), QStringLiteral("###,###,###")));
  lblPageCount->setText(perPage > 0 ? formatNumber(double(figures_.totalWords) / perPage, QStringLiteral("###")) : QString());
  ListView1->setUpdatesEnabled(false);
  ListView1->clear();
  QList<QTreeWidgetItem *> items;
  items.reserve(figures_.rows.size());
  for (const SectionFigures &row : figures_.rows) {
    const SectionCells c = sectionCells(row, figures_.totalWords, perPage);
    auto *item = new SectionRowItem(
        QStringList{row.heading.name, c.characters, c.words, c.pages, c.percent, QString::number(row.heading.position)});
    for (int col = 1; col < 6; ++col) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  ListView1->addTopLevelItems(items);
  ListView1->setUpdatesEnabled(true);
  if (!items.isEmpty()) ListView1->setCurrentItem(items.first());
  QApplication::restoreOverrideCursor();
  setWindowTitle(QStringLiteral("Document sections :   ") + QString::number(items.size()));
  if (items.isEmpty()) WarnNoTocMarkers();
}

void frmSectionsWords::Reread() {
  sorting = false;
  ListView1->setSortingEnabled(false);
  lblSortField->setText(QStringLiteral("(none)"));
  fill();
}

void frmSectionsWords::cmdSort_Click() {
  if (sorting) {
    Reread();
    return;
  }
  sorting = true;
  // On again, the grid sorts by the column and order it last had.
  if (sortColumn_ < 0) return;
  ListView1->sortItems(sortColumn_, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (sortColumn_ < 5) lblSortField->setText(kSectionColumns.at(sortColumn_));
}

void frmSectionsWords::SortByColumn(int column) {
  if (!sorting || column < 0 || column > 5) return;
  descending_ = !descending_;
  sortColumn_ = column;
  ListView1->sortItems(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (column < 5) lblSortField->setText(kSectionColumns.at(column));
}

void frmSectionsWords::cmdPutInClip_Click() {
  QList<QStringList> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    rows.append({item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)});
  }
  QApplication::clipboard()->setText(sectionWordsReport(rows, figures_.totalWords));
  ShowClipboardContents();
}

void frmSectionsWords::cmdFindString_Click() {
  findInTreeState().FindInTreeMode = kFindInTreeList;
  frmFindTextInTree::showModal(ListView1, nullptr, this);
  findInTreeState().FindInTreeMode = kFindInTreeHeadings;
  ListView1->setFocus();
}

void frmSectionsWords::cmdMoveTo_Click() {
  const QTreeWidgetItem *item = ListView1->currentItem();
  // The rows are places in the text that was read; once that text is
  // closed they are no places in another.
  DocumentWindowBase *doc = read_.data();
  if (!item || !doc) return;
  TextControl *t = doc->TXTextControl1;
  const int position = item->text(5).toInt();
  t->setSelStart(position);
  t->setSelLength(8);
  ScrollToCharPosition(t, position, 0);
}

bool frmSectionsWords::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      cmdMoveTo_Click();
      return true;
    }
    if (key->key() == Qt::Key_F && mods == Qt::ControlModifier) {
      cmdFindString_Click();
      return true;
    }
    if (PlaceWindowByKey(this, *key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmSectionsWords::closeEvent(QCloseEvent *event) {
  keepPlace();
  QDialog::closeEvent(event);
}

void frmSectionsWords::done(int result) {
  // Esc closes as Exit does: the place is kept and the window goes.
  keepPlace();
  QDialog::done(result);
  close();
}

void frmSectionsWords::keepPlace() {
  KeepWindowPlace(*this, sectionwordsline::Top, sectionwordsline::Left, sectionwordsline::Width, sectionwordsline::Height);
}

}  // namespace vh::scribe
