#include "common/text_windows/colour_chooser.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
struct EightColour {
  const char *entry;
  long value;
};
constexpr EightColour kColours[] = {{"  vbBlack", 0x000000}, {"  vbWhite", 0xFFFFFF},  {"  vbRed", 0x0000FF},
                                    {"  vbGreen", 0x00FF00}, {"  vbYellow", 0x00FFFF}, {"  vbBlue", 0xFF0000},
                                    {"  vbMagenta", 0xFF00FF}, {"  vbCyan", 0xFFFF00}};
constexpr int kColourCount = int(sizeof kColours / sizeof kColours[0]);

QColor screenColour(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QIcon swatch(long bgr) {
  QPixmap p(14, 14);
  p.fill(screenColour(bgr));
  QPainter(&p).drawRect(0, 0, 13, 13);
  return QIcon(p);
}
}  // namespace

long eightColourValue(int position) {
  return position >= 0 && position < kColourCount ? kColours[position].value : -1;
}

frmChooseColour::frmChooseColour(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChooseColour"));
  setWindowTitle(QStringLiteral("Colours"));
  auto *layout = new QVBoxLayout(this);
  lstColour = objectNamed(new QListWidget(this), "lstColour");
  for (const EightColour &c : kColours) new QListWidgetItem(swatch(c.value), QLatin1String(c.entry), lstColour);
  lstColour->setCurrentRow(0);
  layout->addWidget(lstColour, 1);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstColour, &QListWidget::itemDoubleClicked, this, [this] { cmdAccept_Click(); });
  lstColour->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmChooseColour::showModal(QWidget *parent) {
  frmChooseColour w(parent);
  runModal(w);
}

bool frmChooseColour::eventFilter(QObject *watched, QEvent *event) {
  // Enter and "-" in the list accept as "&Accept" does.
  if (watched == lstColour && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus) {
      cmdAccept_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmChooseColour::cmdAccept_Click() {
  const long colour = eightColourValue(lstColour->currentRow());
  if (colour >= 0) Host::current().setValue(QStringLiteral("ChosenColour"), qlonglong(colour));
  accept();
}

std::optional<long> chooseEightColour(QWidget *parent) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenColour"), qlonglong(-1));
  frmChooseColour::showModal(parent);
  const long chosen = long(host.value(QStringLiteral("ChosenColour"), qlonglong(-1)).toLongLong());
  if (chosen < 0 || chosen > 0xFFFFFF) return std::nullopt;
  return chosen;
}

QIcon eightColourIcon() {
  QPixmap p(16, 16);
  QPainter painter(&p);
  for (int i = 0; i < kColourCount; ++i)
    painter.fillRect((i % 4) * 4, (i / 4) * 8, 4, 8, screenColour(kColours[i].value));
  painter.end();
  return QIcon(p);
}

}  // namespace vh
