#include "common/format_dialogs/tab_width_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

int tabWidthFromText(const QString &text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return 0;
  const double value = m.captured(1).toDouble();
  // Beyond what a page can hold the number means nothing as a width.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) return 0;
  return int(std::lround(value));
}

const QList<int> &tabWidthsCm() {
  static const QList<int> w = {284, 567, 851, 1134, 1418, 1701, 1985, 2268};
  return w;
}

const QList<int> &tabWidthsInches() {
  static const QList<int> w = {360, 720, 1080, 1440, 1800, 2160, 2520, 2880};
  return w;
}

frmTabWidth::frmTabWidth(TextControl &target, int &tabWidth, QWidget *parent)
    : QDialog(parent), target_(target), tabWidth_(tabWidth) {
  setObjectName(QStringLiteral("frmTabWidth"));
  setWindowTitle(QStringLiteral("Set tab width"));
  txtTabWidth = objectNamed(new QLineEdit(QString::number(tabWidth), this), "txtTabWidth");
  lblInch = new QLabel(QStringLiteral("1 inch   =   1440 twips"), this);
  lblCm = new QLabel(QStringLiteral("1 cm.    =   567 twips"), this);
  lblNote = new QLabel(QStringLiteral("Note: Tab settings refer only to selected text; for entire text, press Ctrl-A first."),
                       this);
  lblNote->setWordWrap(true);
  lstTabType = objectNamed(new QListWidget(this), "lstTabType");
  lstTabType->addItems({QStringLiteral(" 1  Left tab"), QStringLiteral(" 2  Right tab"), QStringLiteral(" 3  Centered tab"),
                        QStringLiteral(" 4  Decimal tab")});
  lstTabsCm = objectNamed(new QListWidget(this), "lstTabsCm");
  lstTabsCm->addItems({QStringLiteral(" ½ cm"), QStringLiteral(" 1 cm"), QStringLiteral(" 1½ cm"), QStringLiteral(" 2 cm"),
                       QStringLiteral(" 2½ cm"), QStringLiteral(" 3 cm"), QStringLiteral(" 3½ cm"), QStringLiteral(" 4 cm")});
  lstTabsIns = objectNamed(new QListWidget(this), "lstTabsIns");
  lstTabsIns->addItems({QStringLiteral(" ¼ ins"), QStringLiteral(" ½ ins"), QStringLiteral(" ¾ ins"), QStringLiteral(" 1 ins"),
                        QStringLiteral(" 1¼ ins"), QStringLiteral(" 1½ ins"), QStringLiteral(" 1¾ ins"),
                        QStringLiteral(" 2 ins")});
  for (QListWidget *l : {lstTabType, lstTabsCm, lstTabsIns}) {
    l->setCurrentRow(0);
    l->setMinimumHeight(l->sizeHintForRow(0) * l->count() + 2 * l->frameWidth());
  }
  chkDeleteTabs = objectNamed(new QCheckBox(QStringLiteral("Delete  tabs before re-setting?"), this), "chkDeleteTabs");
  cmdApply = objectNamed(new QPushButton(QStringLiteral("&Apply"), this), "cmdApply");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Current tab width"), this), 0, 0);
  grid->addWidget(txtTabWidth, 0, 1);
  grid->addWidget(lblInch, 1, 0, 1, 2);
  grid->addWidget(lblCm, 2, 0, 1, 2);
  grid->addWidget(lblNote, 3, 0, 1, 2);
  auto *lists = new QHBoxLayout;
  auto *types = new QVBoxLayout;
  types->addWidget(new QLabel(QStringLiteral("Type of tab"), this));
  types->addWidget(lstTabType);
  types->addStretch();
  lists->addLayout(types);
  lists->addWidget(lstTabsCm);
  lists->addWidget(lstTabsIns);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(chkDeleteTabs);
  buttons->addStretch();
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  // Opening selects the first type, as a click on it would.
  target_.setTabType(1);
  connect(lstTabType, &QListWidget::itemClicked, this, [this] { SetTabType(); });
  auto takeWidth = [this](QListWidget *list, const QList<int> &widths) {
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list, widths](QListWidgetItem *item) {
      const int row = list->row(item);
      if (row >= 0 && row < widths.size()) txtTabWidth->setText(QString::number(widths[row]));
    });
  };
  takeWidth(lstTabsCm, tabWidthsCm());
  takeWidth(lstTabsIns, tabWidthsInches());
  connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyTabs(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    // A width that is no width leaves the one the caller had.
    if (const int w = tabWidthFromText(txtTabWidth->text()); w > 0) tabWidth_ = w;
    accept();
  });
  for (QWidget *w : std::initializer_list<QWidget *>{txtTabWidth, lstTabType}) w->installEventFilter(this);
}

void frmTabWidth::showModal(TextControl &target, int &tabWidth, QWidget *parent) {
  frmTabWidth dialog(target, tabWidth, parent);
  runModal(dialog);
}

void frmTabWidth::SetTabType() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  target_.setTabType(std::max(0, lstTabType->currentRow()) + 1);
  QApplication::restoreOverrideCursor();
}

bool frmTabWidth::ApplyTabs() {
  const int width = tabWidthFromText(txtTabWidth->text());
  if (width <= 0) {
    QApplication::beep();
    msgBox(QStringLiteral("The tab width must be a number of twips above 0:\r\n\r\n\"") + txtTabWidth->text() +
               QStringLiteral("\"\r\n\r\nThe tabs were not changed."),
           mb::OkOnly | mb::Exclamation);
    txtTabWidth->setFocus();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tabWidth_ = width;
  if (chkDeleteTabs->isChecked())
    for (int i = kTabStopCount; i >= 1; --i) {
      target_.setTabCurrent(i);
      target_.setCurrentTabPos(0);
    }
  const int type = std::max(0, lstTabType->currentRow()) + 1;
  for (int i = 1; i <= kTabStopCount; ++i) {
    target_.setTabCurrent(i);
    target_.setCurrentTabPos(i * width);
    target_.setTabType(type);
  }
  target_.setTabCurrent(1);
  QApplication::restoreOverrideCursor();
  return true;
}

bool frmTabWidth::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.shift == 0 && k.key == vk::Escape) {
      reject();
      return true;
    }
    if (watched == txtTabWidth && k.shift == 0 && k.key == vk::Enter) {
      ApplyTabs();
      return true;
    }
    if (watched == lstTabType && k.shift == 0 &&
        (k.key == vk::Enter || k.key == vk::Minus || k.key == vk::Subtract)) {
      SetTabType();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
