#include "word_processor/structure/toc_marker_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/character_table.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/editing_aids/heading_fonts_window.h"

namespace vh::scribe {

namespace {


int sizeIndexOf(qint64 points) {
  for (int i = 0; i < 6; ++i)
    if (kTocMarkerSizes[i] == points) return i;
  return -1;
}

// The character table's pick typed into a marker box (caller codes 15 and
// 16 tell the table which box it serves).
void pickMarkerCharacter(QLineEdit *box, int callerCode, QWidget *parent) {
  Host &h = Host::current();
  const QVariant before = h.value(QStringLiteral("CallerCode"), 0);
  h.setValue(QStringLiteral("CallerCode"), callerCode);
  const QString chosen = frmASCIIBox::ask({}, parent);
  h.setValue(QStringLiteral("CallerCode"), before);
  if (!chosen.isEmpty()) box->insert(chosen);
}

std::function<QString()> &sectionMenuAnswer() {
  static std::function<QString()> answer;
  return answer;
}

}  // namespace

frmEnterToC::frmEnterToC(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEnterToC"));
  setWindowTitle(QStringLiteral("Table of Contents marker"));
  const bool markersOnly = DialogStatus() == 22;
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Level"), this), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Font Size"), this), 0, 2);
  lstLevel = objectNamed(new QListWidget(this), "lstLevel");
  lstLevelAlpha = objectNamed(new QListWidget(this), "lstLevelAlpha");
  lstFontSize = objectNamed(new QListWidget(this), "lstFontSize");
  for (int i = 0; i < 6; ++i) {
    lstLevel->addItem(QStringLiteral("  ") + QChar(u'1' + i));
    lstLevelAlpha->addItem(QStringLiteral("  ") + QChar(u'a' + i));
  }
  lstFontSize->addItems({QStringLiteral(" 6 "), QStringLiteral(" 8 "), QStringLiteral(" 9 "), QStringLiteral(" 10"),
                         QStringLiteral(" 11"), QStringLiteral(" 12")});
  int column = 0;
  for (QListWidget *l : {lstLevel, lstLevelAlpha, lstFontSize}) {
    l->setMinimumSize(90, 140);
    l->installEventFilter(this);
    grid->addWidget(l, 1, column++);
  }

  auto *side = new QVBoxLayout;
  auto *markers = new QGridLayout;
  txtMarker = objectNamed(new QLineEdit(G().settings.text(line::TocMarker), this), "txtMarker");
  txtMarker_2 = objectNamed(new QLineEdit(G().settings.text(line::SecondOutlineMarker), this), "txtMarker_2");
  cmdEndnoteCharLeft = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdEndnoteCharLeft");
  cmdEndnoteCharRight = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdEndnoteCharRight");
  for (QPushButton *b : {cmdEndnoteCharLeft, cmdEndnoteCharRight}) b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  markers->addWidget(new QLabel(QStringLiteral("Marker"), this), 0, 0);
  markers->addWidget(txtMarker, 0, 1);
  markers->addWidget(cmdEndnoteCharLeft, 0, 2);
  markers->addWidget(new QLabel(QStringLiteral("Marker 2"), this), 1, 0);
  markers->addWidget(txtMarker_2, 1, 1);
  markers->addWidget(cmdEndnoteCharRight, 1, 2);
  side->addLayout(markers);
  chkUserMarker_2 = objectNamed(new QCheckBox(QStringLiteral("Use marker 2"), this), "chkUserMarker_2");
  chkUseFading = objectNamed(new QCheckBox(QStringLiteral("Use faded colouring"), this), "chkUseFading");
  chkUseLetters = objectNamed(new QCheckBox(QStringLiteral("Use letters not digits"), this), "chkUseLetters");
  chkEnterWordMarkers =
      objectNamed(new QCheckBox(QStringLiteral("Enter Word outline markers as well"), this), "chkEnterWordMarkers");
  chkAltPlusDigit = objectNamed(new QCheckBox(QStringLiteral("Alt+Digit = ToC marker"), this), "chkAltPlusDigit");
  const QList<QPair<QCheckBox *, int>> boxes = {{chkUserMarker_2, line::UseTocMarker2},
                                                {chkUseFading, line::TocFaded},
                                                {chkUseLetters, line::TocLetters},
                                                {chkEnterWordMarkers, line::TocWordMarkers},
                                                {chkAltPlusDigit, line::AltDigitHeading}};
  for (const auto &[box, settingLine] : boxes) {
    // Any value but 0 is on (the Alt-key macro window keeps heading mode as -1).
    box->setChecked(G().settings.number(settingLine) != 0);
    side->addWidget(box);
    // clang before 16 cannot capture a structured binding.
    const auto key = settingLine;
    connect(box, &QCheckBox::toggled, this, [key](bool on) { G().settings.set(key, on ? 1 : 0); });
  }
  side->addWidget(new QLabel(QStringLiteral("When gatherning headings or generating a "), this));
  side->addWidget(new QLabel(QStringLiteral("Table of Contents consult the following"), this));
  Option1 = objectNamed(new QRadioButton(QStringLiteral("Marker 1"), this), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Marker 2"), this), "Option2");
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Both markers"), this), "Option3");
  const qint64 selection = G().settings.number(line::TocMarkerSelection);
  int value = 1;
  for (QRadioButton *o : {Option1, Option2, Option3}) {
    const int v = value++;
    o->setChecked(selection == v);
    side->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [v] { G().settings.set(line::TocMarkerSelection, v); });
  }
  side->addStretch(1);
  grid->addLayout(side, 0, 3, 2, 1);

  auto *buttons = new QHBoxLayout;
  cmdFont = objectNamed(new QPushButton(QStringLiteral("&Font"), this), "cmdFont");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Enter"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  buttons->addWidget(cmdFont);
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 2, 0, 1, 4);

  lstLevel->setCurrentRow(std::clamp(G().LastTocLevelIndex, 0, 5));
  lstLevelAlpha->setCurrentRow(lstLevel->currentRow());
  lstFontSize->setCurrentRow(sizeIndexOf(G().settings.number(line::TocMarkerSize)));
  connect(lstLevel, &QListWidget::currentRowChanged, this, [this](int row) { lstLevelAlpha->setCurrentRow(row); });
  connect(lstLevelAlpha, &QListWidget::currentRowChanged, this, [this](int row) { lstLevel->setCurrentRow(row); });
  for (QListWidget *l : {lstLevel, lstLevelAlpha}) connect(l, &QListWidget::itemDoubleClicked, this, &frmEnterToC::AcceptLevel);
  connect(txtMarker, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(line::TocMarker, t.trimmed()); });
  connect(txtMarker_2, &QLineEdit::textChanged, this,
          [](const QString &t) { G().settings.set(line::SecondOutlineMarker, t.trimmed()); });
  connect(cmdEndnoteCharLeft, &QPushButton::clicked, this, [this] { pickMarkerCharacter(txtMarker, 15, this); });
  connect(cmdEndnoteCharRight, &QPushButton::clicked, this, [this] { pickMarkerCharacter(txtMarker_2, 16, this); });
  connect(cmdFont, &QPushButton::clicked, this, [this] { frmFontsForAltDigit::showModal(this); });
  connect(cmdOk, &QPushButton::clicked, this, &frmEnterToC::AcceptLevel);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  if (markersOnly) {
    cmdOk->setEnabled(false);
    cmdCancel->setDefault(true);
  } else {
    cmdOk->setDefault(true);
  }
  ApplyWindowStyle(this);
  const TwipsRect saved{int(G().settings.number(line::TocDialogLeft)), int(G().settings.number(line::TocDialogTop)), 0, 0};
  adjustSize();
  if (saved.left > 0 || saved.top > 0) move(twipsToPixels(saved.left), twipsToPixels(saved.top));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyUserFontToControls(this, 0);
}

void frmEnterToC::showModal(QWidget *parent) {
  frmEnterToC w(parent ? parent : Host::current().mainWindow());
  runModal(w);
  // A driver that leaves the window open closes it the usual way.
  if (w.isVisible()) w.done(QDialog::Rejected);
}

void frmEnterToC::AcceptLevel() {
  QListWidget *list = chkUseLetters->isChecked() ? lstLevelAlpha : lstLevel;
  if (QListWidgetItem *item = list->currentItem()) G().ChosenTocLevel = item->text().trimmed();
  if (const int size = lstFontSize->currentRow(); size >= 0 && size < 6) G().settings.set(line::TocMarkerSize, kTocMarkerSizes[size]);
  G().LastTocLevelIndex = std::max(0, lstLevel->currentRow());
  accept();
}

void frmEnterToC::done(int result) {
  G().settings.set(line::TocDialogTop, pixelsToTwips(y()));
  G().settings.set(line::TocDialogLeft, pixelsToTwips(x()));
  QDialog::done(result);
}

bool frmEnterToC::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool levelList = watched == lstLevel || watched == lstLevelAlpha;
    if (levelList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QLatin1String("-"))) {
      AcceptLevel();
      return true;
    }
    if (levelList && key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if ((watched == lstLevel || watched == lstFontSize) && key->modifiers() == Qt::AltModifier) {
      QPushButton *button = key->key() == Qt::Key_F ? cmdFont : key->key() == Qt::Key_E ? cmdOk
                            : key->key() == Qt::Key_C                          ? cmdCancel
                                                                               : nullptr;
      if (button) {
        if (button->isEnabled()) button->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool EnterTocMarker(TextControl &t, QWidget *parent) {
  const int size = t.fontSize(), bold = t.fontBold(), italic = t.fontItalic();
  const long colour = t.foreColor();
  const int caret = t.selStart(), length = t.selLength();
  G().ChosenTocLevel.clear();
  frmEnterToC::showModal(parent);
  const QString level = G().ChosenTocLevel;
  if (level.size() != 1) return false;
  const HeadingOptions o = currentHeadingOptions();
  QString marker = firstCharacter((o.useMarker2 ? o.marker2 : o.marker1).trimmed());
  // An emptied marker box leaves the marker's default in force.
  if (marker.isEmpty()) marker = o.useMarker2 ? QStringLiteral("#") : QStringLiteral("\u00a7");
  // Points, or in an older settings file the size list's index.
  const int markerSize = o.markerSize;
  // The marker in its own look; the text's look before it is restored after.
  const auto put = [&](int at, const QString &what) {
    t.setSelStart(at);
    t.setSelLength(0);
    t.setSelText(what);
    t.setSelStart(at);
    t.setSelLength(controlLength(what));
    if (markerSize > 0) t.setFontSize(markerSize);
    if (o.faded) {
      t.setForeColor(o.fadedColour);
      t.setFontBold(0);
      t.setFontItalic(0);
    }
  };
  // The closing marker first, so that the caret's offset stays good; one
  // undo takes both markers back.
  UndoStepRun undo(t);
  if (length > 0) undo.edit([&] { put(caret + length, marker); });
  undo.edit([&] { put(caret, marker + level); });
  t.setSelStart(caret + controlLength(QString(marker + level)));
  t.setSelLength(0);
  if (size > 0) t.setFontSize(size);
  t.setFontBold(bold);
  t.setFontItalic(italic);
  t.setForeColor(colour);
  if (G().settings.number(line::TocWordMarkers) == 1) ParagraphDialog::run(t, parent);
  return true;
}

void setSectionMenuAnswer(std::function<QString()> answer) { sectionMenuAnswer() = std::move(answer); }

int ShowSectionMenu(QWidget *parent, const QPoint &at) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("mnuSelOptions"));
  struct Item {
    const char *name, *caption;
    int choice;
  };
  static const Item items[] = {{"mnuGoto", "Goto entry", 77},        {"mnuShowPane", "Show pane", 66},
                               {"mnu0Level", "Copy section(s)", 111}, {"mnuTextBox", "Text box", 44},
                               {"mnu1Level", "1 Level", 1},           {"mnu2Level", "2 Levels", 2},
                               {"mnu3Level", "3 Levels", 3},          {"mnu4Level", "4 Levels", 4},
                               {"mnu5Levels", "5 Levels", 5},         {"mnu6Levels", "6 Levels", 6},
                               {"mnuClip", "To clipboard", 33},       {"mnuClose", "Close window", 22}};
  G().SectionMenuChoice = 0;
  for (const Item &item : items) {
    QAction *a = menu.addAction(QLatin1String(item.caption));
    a->setObjectName(QLatin1String(item.name));
    a->setData(item.choice);
  }
  QAction *chosen = nullptr;
  if (sectionMenuAnswer()) {
    const QString name = sectionMenuAnswer()();
    chosen = name.isEmpty() ? nullptr : menu.findChild<QAction *>(name);
  } else {
    chosen = menu.exec(at);
  }
  G().SectionMenuChoice = chosen ? chosen->data().toInt() : 0;
  return G().SectionMenuChoice;
}

}  // namespace vh::scribe
