#include "corpus/search/confirm_parameters_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_parameters.h"

namespace vh::corpus {

QString confirmedRangeText(int range) {
  switch (range) {
    case FromFirstFile: return QStringLiteral("From first file");
    case BranchOnly: return QStringLiteral("Only this branch");
    case JustCurrentText: return QStringLiteral("Only current text");
    case CheckedFiles: return QStringLiteral("Only checked files");
    case FromHereToEnd: return QStringLiteral("From here to end");
    default: return QString();
  }
}

QString confirmedPositionText(int position) {
  switch (position) {
    case 1: return QStringLiteral("At beginning");
    case 2: return QStringLiteral("At end of word");
    case 3: return QStringLiteral("Entire word");
    default: return QStringLiteral("Anywhere in word");
  }
}

frmConfirmParameters::frmConfirmParameters(const SearchParameters &p, bool fastRetrieval, bool quickDisplay,
                                           QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmConfirmParameters"));
  setWindowTitle(QStringLiteral("Confirm parameters settings ..."));
  const auto yesNo = [](bool on) { return on ? QStringLiteral("YES") : QStringLiteral("NO"); };
  auto *grid = new QGridLayout;
  int row = 0;
  const auto add = [&](const char *name, const QString &caption, const QString &value) {
    auto *label = objectNamed(new QLabel(value, this), name);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(label, row++, 1);
    return label;
  };
  lblFastMode = add("lblFastMode", QStringLiteral("Fast retrieval mode ?"), yesNo(fastRetrieval));
  lblQuickDisplay = add("lblQuickDisplay", QStringLiteral("Quick display of texts ?"), yesNo(quickDisplay));
  lblAllowSpaces = add("lblAllowSpaces", QStringLiteral("Allow spaces between strings ?"), yesNo(p.allowIntervening == 1));
  lblDoubleStringSearch = add("lblDoubleStringSearch", QStringLiteral("Double string search ?"), yesNo(p.frameSearch == 1));
  lblInputList1 = add("lblInputList1", QStringLiteral("Use input list for string 1 ?"), yesNo(p.inputList(1).use));
  lblInputList2 = add("lblInputList2", QStringLiteral("Use input list for string 2 ?"), yesNo(p.inputList(2).use));
  lblCocoaSearch = add("lblCocoaSearch", QStringLiteral("Use Cocoa parameters ?"), yesNo(p.useCocoa == 1));
  lblOnlyNoFinds = add("lblOnlyNoFinds", QStringLiteral("Only list negative finds ?"), yesNo(p.listNoFinds == 1));
  lblCaseSensitive = add("lblCaseSensitive", QStringLiteral("Case sensitive search ?"), yesNo(p.ignoreCase == 0));
  lblReturnSentenceContext =
      add("lblReturnSentenceContext", QStringLiteral("Return sentence context ?"), yesNo(p.returnSentences == 1));
  lblSearchRange = add("lblSearchRange", QStringLiteral("Search range"), confirmedRangeText(p.searchRange));

  Text1 = objectNamed(new QLineEdit(p.searchString1, this), "Text1");
  Text2 = objectNamed(new QLineEdit(p.searchString2, this), "Text2");
  for (QLineEdit *e : {Text1, Text2}) e->setReadOnly(true);
  lblPosInword1 = objectNamed(new QLabel(confirmedPositionText(p.searchPosition1), this), "lblPosInword1");
  lblPosInword2 = objectNamed(new QLabel(confirmedPositionText(p.searchPosition2), this), "lblPosInword2");
  grid->addWidget(new QLabel(QStringLiteral("String 1"), this), row, 0);
  grid->addWidget(Text1, row++, 1);
  grid->addWidget(new QLabel(QStringLiteral("Position in word:"), this), row, 0);
  grid->addWidget(lblPosInword1, row++, 1);
  // A single string search has no String 2 row.
  auto *caption2 = new QLabel(QStringLiteral("String 2"), this);
  auto *position2 = new QLabel(QStringLiteral("Position in word:"), this);
  grid->addWidget(caption2, row, 0);
  grid->addWidget(Text2, row++, 1);
  grid->addWidget(position2, row, 0);
  grid->addWidget(lblPosInword2, row++, 1);
  if (p.frameSearch != 1)
    for (QWidget *w : std::initializer_list<QWidget *>{caption2, Text2, position2, lblPosInword2}) w->hide();

  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdBacktrack = objectNamed(new QPushButton(QStringLiteral("&Backtrack"), this), "cmdBacktrack");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdBacktrack);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    DialogAccepted = 1;
    accept();
  });
  connect(cmdBacktrack, &QPushButton::clicked, this, [this] {
    DialogAccepted = 0;
    reject();
  });
  SharedWindowKeys::install(this);
}

bool frmConfirmParameters::confirm(const SearchParameters &parameters, bool fastRetrieval, bool quickDisplay,
                                   QWidget *parent) {
  frmConfirmParameters window(parameters, fastRetrieval, quickDisplay, parent);
  runModal(window);
  return window.DialogAccepted == 1;
}

}  // namespace vh::corpus
