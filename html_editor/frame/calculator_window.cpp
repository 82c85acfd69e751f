#include "html_editor/frame/calculator_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh::pagewright {

frmCalculator::frmCalculator(CopyTarget copyToText, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      copyToText_(std::move(copyToText)) {
  setObjectName(QStringLiteral("frmCalculator"));
  setWindowTitle(QStringLiteral("Calculator"));
  Readout = objectNamed(new QLabel(this), "Readout");
  Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Readout->setFrameShape(QFrame::Panel);
  Readout->setFrameShadow(QFrame::Sunken);
  Readout->setMinimumHeight(28);
  auto *grid = new QGridLayout(this);
  grid->addWidget(Readout, 0, 0, 1, 5);
  const auto button = [this](const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  for (int d = 0; d <= 9; ++d) {
    QPushButton *b = button(QString::number(d), QStringLiteral("Number%1").arg(d));
    Number << b;
    connect(b, &QPushButton::clicked, this, [this, d] {
      pad_.digit(d);
      show_();
    });
  }
  for (const QString &caption : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("/"),
                                 QStringLiteral("=")}) {
    QPushButton *b = button(caption, QStringLiteral("Operator%1").arg(Operator.size()));
    Operator << b;
    connect(b, &QPushButton::clicked, this, [this, caption] {
      const QString warning = pad_.operatorKey(caption);
      show_();
      if (!warning.isEmpty()) msgBox(warning, mb::OkOnly | mb::Exclamation, QStringLiteral("Calculator"));
    });
  }
  Decimal = button(QStringLiteral("."), QStringLiteral("Decimal"));
  Percent = button(QStringLiteral("%"), QStringLiteral("Percent"));
  Cancel = button(QStringLiteral("C"), QStringLiteral("Cancel"));
  CancelEntry = button(QStringLiteral("CE"), QStringLiteral("CancelEntry"));
  cmdCopy = button(QStringLiteral("&Copy to text"), QStringLiteral("cmdCopy"));
  cmdLeave = button(QStringLiteral("E&xit"), QStringLiteral("cmdLeave"));
  connect(Decimal, &QPushButton::clicked, this, [this] {
    pad_.point();
    show_();
  });
  connect(Percent, &QPushButton::clicked, this, [this] {
    pad_.percentKey();
    show_();
  });
  connect(Cancel, &QPushButton::clicked, this, [this] {
    pad_.reset();
    show_();
    centre();
  });
  connect(CancelEntry, &QPushButton::clicked, this, [this] {
    pad_.cancelEntry();
    show_();
  });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyReadoutToText(); });
  connect(cmdLeave, &QPushButton::clicked, this, [this] { reject(); });
  // A desk calculator's layout: 7 8 9 / C, 4 5 6 x CE, 1 2 3 - %, 0 . = +.
  const int rows[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->addWidget(Number[rows[r][c]], r + 1, c);
  grid->addWidget(Operator[3], 1, 3);
  grid->addWidget(Cancel, 1, 4);
  grid->addWidget(Operator[2], 2, 3);
  grid->addWidget(CancelEntry, 2, 4);
  grid->addWidget(Operator[1], 3, 3);
  grid->addWidget(Percent, 3, 4);
  grid->addWidget(Number[0], 4, 0);
  grid->addWidget(Decimal, 4, 1);
  grid->addWidget(Operator[4], 4, 2);
  grid->addWidget(Operator[0], 4, 3, 1, 2);
  grid->addWidget(cmdCopy, 5, 0, 1, 3);
  grid->addWidget(cmdLeave, 5, 3, 1, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  ApplyUserFontToControls(this, 0);
  show_();
  centre();
}

void frmCalculator::showModal(CopyTarget copyToText, QWidget *parent) {
  frmCalculator window(std::move(copyToText), parent);
  runModal(window);
}

// The pad counts with "."; the user reads and gets the separator of the
// locale.
static QString inLocale(QString number) { return number.replace(QLatin1Char('.'), QLocale().decimalPoint()); }

void frmCalculator::show_() { Readout->setText(inLocale(pad_.readout)); }

void frmCalculator::centre() {
  const QScreen *screen = this->screen();
  if (!screen) return;
  adjustSize();
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void frmCalculator::CopyReadoutToText() {
  if (!pad_.readout.isEmpty() && copyToText_) copyToText_(inLocale(pad_.readout));
  accept();
}

void frmCalculator::keyPressEvent(QKeyEvent *event) {
  if (event->modifiers() & ~Qt::KeypadModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Escape:
      reject();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CopyReadoutToText();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace vh::pagewright
