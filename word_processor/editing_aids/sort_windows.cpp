#include "word_processor/editing_aids/sort_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/sorted_list_window.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/text_cleanup.h"

namespace vh::scribe {

namespace {

ScribeSettings &sortSettings() { return G().settings; }

TwipsRect sortWindowPlace() {
  return {int(sortSettings().number(sortline::PlaceLeft)), int(sortSettings().number(sortline::PlaceTop)),
          int(sortSettings().number(sortline::PlaceWidth)), int(sortSettings().number(sortline::PlaceHeight))};
}

void placeSortWindow(QWidget *w) {
  const TwipsRect place = sortWindowPlace();
  if (place.width > 0 && place.height > 0) applyPlacement(w, place);
  if (QWidget *main = G().frame ? G().frame->frameWidget() : nullptr) FitFormIntoWorkArea(main, w);
}

void keepSortWindowPlace(const QWidget *w) {
  const TwipsRect place = placementOf(w);
  sortSettings().set(sortline::PlaceTop, place.top);
  sortSettings().set(sortline::PlaceLeft, place.left);
  sortSettings().set(sortline::PlaceWidth, place.width);
  sortSettings().set(sortline::PlaceHeight, place.height);
}

}  // namespace

// --- The chooser -------------------------------------------------------------------

frmWhichSort::frmWhichSort(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWhichSort"));
  setWindowTitle(QStringLiteral("Sort"));
  auto *layout = new QVBoxLayout(this);
  auto *kind = new QGroupBox(this);
  auto *kindLayout = new QVBoxLayout(kind);
  optParagraphs = new QRadioButton(QStringLiteral("Sort paragraphs (retains formatting)"), kind);
  optParagraphs->setObjectName(QStringLiteral("optParagraphs"));
  optLines = new QRadioButton(QStringLiteral("Sort selected lines"), kind);
  optLines->setObjectName(QStringLiteral("optLines"));
  chkCaseSensLineSort = new QCheckBox(QStringLiteral("Case-sensitive line sort"), kind);
  chkCaseSensLineSort->setObjectName(QStringLiteral("chkCaseSensLineSort"));
  kindLayout->addWidget(optParagraphs);
  kindLayout->addWidget(optLines);
  kindLayout->addWidget(chkCaseSensLineSort);
  layout->addWidget(kind);
  auto *order = new QGroupBox(this);
  auto *orderLayout = new QVBoxLayout(order);
  optAscending = new QRadioButton(QStringLiteral("Ascending order"), order);
  optAscending->setObjectName(QStringLiteral("optAscending"));
  optDescending = new QRadioButton(QStringLiteral("Descending order"), order);
  optDescending->setObjectName(QStringLiteral("optDescending"));
  orderLayout->addWidget(optAscending);
  orderLayout->addWidget(optDescending);
  layout->addWidget(order);
  auto *buttons = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("&Sort now"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  ApplyUserFontToControls(this, 0);
  if (sortSettings().number(sortline::ParagraphsChosen) == 1) {
    optParagraphs->setChecked(true);
    dialogResult = 1;
  } else {
    optLines->setChecked(true);
    dialogResult = 2;
  }
  (sortSettings().number(sortline::SortDescending) != 0 ? optDescending : optAscending)->setChecked(true);
  chkCaseSensLineSort->setChecked(sortSettings().number(sortline::CaseSensitive) == 1);
  connect(optParagraphs, &QRadioButton::toggled, this, [this](bool on) { if (on) dialogResult = 1; });
  connect(optLines, &QRadioButton::toggled, this, [this](bool on) { if (on) dialogResult = 2; });
  connect(chkCaseSensLineSort, &QCheckBox::toggled, this,
          [](bool on) { sortSettings().set(sortline::CaseSensitive, on ? 1 : 0); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
}

int frmWhichSort::ask(QWidget *parent) {
  frmWhichSort w(parent);
  runModal(w);
  return w.dialogResult;
}

void frmWhichSort::closeEvent(QCloseEvent *event) {
  // The close box cancels, as "&Cancel" does: it never starts a sort.
  event->ignore();
  reject();
}

void frmWhichSort::done(int result) {
  if (result != QDialog::Accepted) dialogResult = 0;
  sortSettings().set(sortline::ParagraphsChosen, optParagraphs->isChecked() ? 1 : 0);
  sortSettings().set(sortline::SortDescending, optAscending->isChecked() ? 0 : 1);
  QDialog::done(result);
}

// --- Paragraphs ------------------------------------------------------------------------

ParagraphSortForm scribeParagraphSortForm() {
  ParagraphSortForm form;
  form.wholeLastParagraph = true;
  form.numberByGridRow = true;
  form.deleteQuestionWithTab = true;
  form.captionCountWithBlank = true;
  form.pasteHint = [] { ShowClipboardContents(); };
  form.descending = [] { return sortSettings().number(sortline::SortDescending) == 1; };
  form.keepDescending = [](bool on) { sortSettings().set(sortline::SortDescending, on ? 1 : 0); };
  form.numbering = [] { return sortSettings().number(sortline::NumberParagraphs) == 1; };
  form.keepNumbering = [](bool on) { sortSettings().set(sortline::NumberParagraphs, on ? 1 : 0); };
  form.tabWidthTwips = [] { return int(sortSettings().number(line::DefaultTabWidth)); };
  form.darkPageView = [] { return sortSettings().number(line::DarkPageBackground) == 1; };
  form.place = [](QWidget *w) { placeSortWindow(w); };
  form.keepPlace = [](QWidget *w) { keepSortWindowPlace(w); };
  form.styleMenu = [](QMenuBar *bar) {
    QFont menuFont = bar->font();
    if (const QString name = sortSettings().text(line::MenuFontName); !name.isEmpty()) menuFont.setFamily(name);
    if (const qint64 size = sortSettings().number(line::MenuFontSize); size > 0) menuFont.setPointSize(int(size));
    menuFont.setBold(sortSettings().number(line::MenuFontBold) == 1);
    bar->setFont(menuFont);
  };
  return form;
}

// --- The command ---------------------------------------------------------------------

bool SortSelection(TextControl &text, QWidget *parent) {
  const int kind = frmWhichSort::ask(parent);
  if (kind == 1) {
    frmSortParagraph w(text, scribeParagraphSortForm(), parent);
    w.run();
    if (w.ParagraphSortResult != 99) return false;
    // Exactly the range the paragraphs came from: the whole text when
    // nothing was selected.
    QTextCursor c(text.document());
    c.setPosition(w.collectedStart());
    c.setPosition(w.collectedEnd(), QTextCursor::KeepAnchor);
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertFragment(w.result);
    c.endEditBlock();
    return true;
  }
  if (kind != 2) return false;
  const bool caseSensitive = sortSettings().number(sortline::CaseSensitive) == 1;
  const bool descending = sortSettings().number(sortline::SortDescending) == 1;
  const QString selected = text.editor()->textCursor().selectedText();
  const QStringList rows = cleanup::sortedLineList(selected, caseSensitive, !descending);
  // The window ends every line it gives back with a line end; a selection
  // that ended inside its last line gets none after it, or the text after
  // the selection would stand a line lower.
  const bool endedAtLineEnd =
      !selected.isEmpty() && (selected.back() == cleanup::kParagraphEnd || selected.back() == cleanup::kSoftBreak);
  bool changed = false;
  frmSortInput w(rows, [&text, &changed, endedAtLineEnd](const QString &lines) {
    text.setSelText(!endedAtLineEnd && lines.endsWith(QLatin1String("\r\n")) ? lines.chopped(2) : lines);
    changed = true;
  }, parent);
  w.ListView1->setHeaderLabels({QStringLiteral("Item")});
  w.warnWhenNoneSelected = true;
  w.clipboardEvenWhenEmpty = true;
  // Every line starts selected: "&Copy back" at once gives the whole
  // selection back sorted, and only rows the user leaves out stay out.
  w.markAllOnShow = true;
  w.headerSortNoCase = true;
  // The clipboard's new contents are shown.
  w.showClipboard = [] { ShowClipboardContents(); };
  w.setDescending(descending);
  w.showLineCount(rows.size());
  QFont font = w.ListView1->font();
  if (const QString name = sortSettings().text(sortline::ListFontName); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = sortSettings().number(sortline::ListFontSize); size > 0) font.setPointSize(int(size));
  font.setBold(false);
  w.ListView1->setFont(font);
  if (w.ListView1->topLevelItemCount() > 0) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  placeSortWindow(&w);
  ApplyWindowStyle(&w);
  w.run();
  sortSettings().set(sortline::SortDescending, w.descending() ? 1 : 0);
  keepSortWindowPlace(&w);
  return changed;
}

}  // namespace vh::scribe
