#include "html_editor/frame/file_names_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

QStringList fileNameListEntries() {
  return {QStringLiteral("Basket"),     QStringLiteral("Data"),        QStringLiteral("Emails"),
          QStringLiteral("Letters"),    QStringLiteral("Notes"),       QStringLiteral("Read_Me"),
          QStringLiteral("References"), QStringLiteral("Temp_Stuff"),  QStringLiteral("Things_To_Do"),
          QStringLiteral("Urgent"),     QStringLiteral("Unassigned"),  QStringLiteral("Various"),
          QStringLiteral("Web_Sites")};
}

QString suggestedFileName(const QString &entry, bool leadingUnderscore, bool addDate, const QDate &today) {
  QString name = entry.trimmed();
  if (leadingUnderscore) name.prepend(QLatin1Char('_'));
  if (addDate) name += QLatin1Char('_') + today.toString(QStringLiteral("yyyy-MM-dd"));
  return name + QStringLiteral(".htm");
}

frmFilenames::frmFilenames(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmFilenames"));
  setWindowTitle(QStringLiteral("File names"));
  lstNames = objectNamed(new QListWidget(this), "lstNames");
  for (const QString &name : fileNameListEntries()) lstNames->addItem(QStringLiteral("    ") + name);
  lstNames->setCurrentRow(0);
  chkLeadingUnderscore = objectNamed(new QCheckBox(QStringLiteral("&Leading underscore"), this), "chkLeadingUnderscore");
  chkAddDate = objectNamed(new QCheckBox(QStringLiteral("&Add date to name"), this), "chkAddDate");
  chkLeadingUnderscore->setChecked(g_.LeadingUnderscore == 1);
  chkAddDate->setChecked(g_.AddDateToName == 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstNames);
  auto *boxes = new QHBoxLayout;
  boxes->addWidget(chkLeadingUnderscore);
  boxes->addWidget(chkAddDate);
  layout->addLayout(boxes);
  // Each box's value holds at once; the keys stay with the list.
  connect(chkLeadingUnderscore, &QCheckBox::clicked, this, [this](bool on) {
    g_.LeadingUnderscore = on ? 1 : 0;
    lstNames->setFocus();
  });
  connect(chkAddDate, &QCheckBox::clicked, this, [this](bool on) {
    g_.AddDateToName = on ? 1 : 0;
    lstNames->setFocus();
  });
  connect(lstNames, &QListWidget::itemDoubleClicked, this, [this] { ChooseName(); });
  lstNames->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  resize(sizeHint().expandedTo(QSize(320, 360)));
  // Low on the main window, near its left edge.
  const QRect main = g_.main().frameGeometry();
  move(main.left() + twipsToPixels(240), std::max(0, main.height() - height() - twipsToPixels(640)));
  g_.SuggestedFileName.clear();
}

void frmFilenames::ChooseName() {
  QListWidgetItem *item = lstNames->currentItem();
  if (!item) return;
  g_.SuggestedFileName =
      suggestedFileName(item->text(), g_.LeadingUnderscore == 1, g_.AddDateToName == 1, QDate::currentDate());
  accept();
}

void frmFilenames::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    g_.SuggestedFileName.clear();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmFilenames::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstNames && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ChooseName();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString frmFilenames::choose(Pagewright &g, QWidget *parent) {
  frmFilenames w(g, parent);
  runModal(w);
  return g.SuggestedFileName;
}

}  // namespace vh::pagewright
