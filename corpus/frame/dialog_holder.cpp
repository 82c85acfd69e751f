#include "corpus/frame/dialog_holder.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QScreen>

#include "common/core/control_helpers.h"

namespace vh::corpus {

frmDialog::frmDialog(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDialog"));
  auto list = [this](const char *name) {
    auto *l = new QListWidget(this);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
  };
  lstInputFormWordTotal = list("lstInputFormWordTotal");
  lstInputFormsStats = list("lstInputFormsStats");
  lstInputFormsFound = list("lstInputFormsFound");
  lstNodesWithInputForm = list("lstNodesWithInputForm");
  lstFileNames = list("lstFileNames");
  lstAllFilesSearched = list("lstAllFilesSearched");
  lstWordListString = list("lstWordListString");
  lstWordListWordCount = list("lstWordListWordCount");
  lstWordListFinds = list("lstWordListFinds");
  lstWordListFiles = list("lstWordListFiles");
  lstSearchString = list("lstSearchString");
  lstSentenceSeries = list("lstSentenceSeries");
  lstSentencePercent = list("lstSentencePercent");
  lstSentenceTotal = list("lstSentenceTotal");
  lstPercentage = list("lstPercentage");
  lstWordTotal = list("lstWordTotal");
  lstText = list("lstText");
  lstLocation = list("lstLocation");
  lstSeries = list("lstSeries");
  lstNodeLabel = list("lstNodeLabel");
  CentreInWorkArea();
}

frmDialog &frmDialog::instance() {
  static QPointer<frmDialog> holder;
  // Lives as long as the program; it is never shown, so nothing is kept.
  if (!holder) holder = new frmDialog;
  return *holder;
}

void frmDialog::CentreInWorkArea() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

long frmDialog::ChooseColour(long initialColour, bool fullOpen) {
  return PickColour(QApplication::activeWindow(), fullOpen, initialColour);
}

}  // namespace vh::corpus

#include "moc_dialog_holder.cpp"
