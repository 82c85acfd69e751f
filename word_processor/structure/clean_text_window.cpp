#include "word_processor/structure/clean_text_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

CleanTextRequest &cleanTextRequest() {
  static CleanTextRequest request;
  return request;
}

frmCleanText::frmCleanText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCleanText"));
  setWindowTitle(QStringLiteral("Remove markers / Collect comments"));
  auto *layout = new QVBoxLayout(this);
  menu = objectNamed(new QMenuBar(this), "menu");
  layout->setMenuBar(menu);
  QMenu *options = menu->addMenu(QStringLiteral("&Options"));
  addMenuCommand(options, "mnuDeleteEmptyLines", QStringLiteral("Delete empty &lines"), QString(),
                 [this] { mnuDeleteEmptyLines_Click(); });

  const ScribeSettings &s = G().settings;
  auto *markers = new QFormLayout;
  txtCommentMarker = objectNamed(new QLineEdit(s.text(line::CommentMarker), this), "txtCommentMarker");
  txtTOC_Marker = objectNamed(new QLineEdit(s.text(line::TocMarker).left(1), this), "txtTOC_Marker");
  txtTOC_Marker_2 = objectNamed(new QLineEdit(s.text(line::SecondOutlineMarker), this), "txtTOC_Marker_2");
  markers->addRow(QStringLiteral("Comment marker"), txtCommentMarker);
  markers->addRow(QStringLiteral("ToC marker"), txtTOC_Marker);
  markers->addRow(QStringLiteral("ToC marker 2"), txtTOC_Marker_2);
  layout->addLayout(markers);

  auto *spaces = new QGroupBox(QStringLiteral("Spaces and line ends (whole text)"), this);
  auto *spacesLayout = new QVBoxLayout(spaces);
  chkNonBreaking = objectNamed(new QCheckBox(QStringLiteral("&Non-breaking spaces => Normal spaces"), spaces), "chkNonBreaking");
  chkVT2NL = objectNamed(new QCheckBox(QStringLiteral("&Vertical tabs => New line chars"), spaces), "chkVT2NL");
  chkVT2Space = objectNamed(new QCheckBox(QStringLiteral("Vert&ical tabs => Spaces"), spaces), "chkVT2Space");
  chkNL2Space = objectNamed(new QCheckBox(QStringLiteral("Ne&w lines => Spaces"), spaces), "chkNL2Space");
  for (QCheckBox *c : {chkNonBreaking, chkVT2NL, chkVT2Space, chkNL2Space}) spacesLayout->addWidget(c);
  // At most one line-end conversion; none is a choice of its own.
  for (QCheckBox *c : {chkVT2NL, chkVT2Space, chkNL2Space})
    connect(c, &QCheckBox::toggled, this, [this, c](bool on) {
      if (!on) return;
      for (QCheckBox *other : {chkVT2NL, chkVT2Space, chkNL2Space})
        if (other != c) other->setChecked(false);
    });
  layout->addWidget(spaces);

  auto *removals = new QGroupBox(QStringLiteral("Remove (from the cursor or in the selection)"), this);
  auto *removalsLayout = new QVBoxLayout(removals);
  chkCommentedLines = objectNamed(new QCheckBox(QStringLiteral("&Commented lines"), removals), "chkCommentedLines");
  chkKeywordMarkers = objectNamed(new QCheckBox(QStringLiteral("&Keyword markers"), removals), "chkKeywordMarkers");
  chkToCMarkers = objectNamed(new QCheckBox(QStringLiteral("&Table of Contents markers"), removals), "chkToCMarkers");
  chkSecondMarkers = objectNamed(new QCheckBox(QStringLiteral("&Second markers"), removals), "chkSecondMarkers");
  for (QCheckBox *c : {chkCommentedLines, chkKeywordMarkers, chkToCMarkers, chkSecondMarkers}) removalsLayout->addWidget(c);
  auto *range = new QHBoxLayout;
  range->addWidget(new QLabel(QStringLiteral("Range for"), removals));
  lstRange = objectNamed(new QComboBox(removals), "lstRange");
  lstRange->addItems({QStringLiteral("All levels"), QStringLiteral("Levels 2 and more"), QStringLiteral("Levels 3 and more"),
                      QStringLiteral("Levels 4 and more"), QStringLiteral("Levels 5 and more")});
  range->addWidget(lstRange);
  range->addWidget(new QLabel(QStringLiteral("ToC markers"), removals));
  range->addStretch();
  removalsLayout->addLayout(range);
  chkConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm all &removals"), removals), "chkConfirm");
  removalsLayout->addWidget(chkConfirm);
  layout->addWidget(removals);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmCleanText::cmdProceed_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
}

void frmCleanText::cmdProceed_Click() {
  CleanTextRequest &r = cleanTextRequest();
  ScribeSettings &s = G().settings;
  r.commentMarker = txtCommentMarker->text();
  r.tocMarker = txtTOC_Marker->text().left(1);
  r.tocMarker2 = txtTOC_Marker_2->text();
  s.set(line::CommentMarker, r.commentMarker);
  if (!r.tocMarker.isEmpty()) s.set(line::TocMarker, r.tocMarker);
  s.set(line::SecondOutlineMarker, r.tocMarker2);
  r.nonBreakingSpaces = chkNonBreaking->isChecked();
  r.lineEnds = chkVT2NL->isChecked() ? 1 : chkVT2Space->isChecked() ? 2 : chkNL2Space->isChecked() ? 3 : 0;
  r.commentedLines = chkCommentedLines->isChecked();
  r.keywordMarkers = chkKeywordMarkers->isChecked();
  r.tocMarkers = chkToCMarkers->isChecked();
  r.secondMarkers = chkSecondMarkers->isChecked();
  r.rangeEntry = lstRange->currentIndex();
  r.confirm = chkConfirm->isChecked();
  r.emptyLines = false;
  SetDialogStatus(1);
  accept();
}

void frmCleanText::mnuDeleteEmptyLines_Click() {
  cleanTextRequest() = CleanTextRequest{};
  cleanTextRequest().emptyLines = true;
  SetDialogStatus(1);
  accept();
}

void frmCleanText::showModal(QWidget *parent) {
  frmCleanText window(parent);
  runModal(window);
}

}  // namespace vh::scribe
