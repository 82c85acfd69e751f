#include "word_processor/main_window/point_of_exit.h"

#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

QString pointOfExitLine(const QDateTime &when) {
  const QLocale english(QLocale::English, QLocale::UnitedKingdom);
  return kPointOfExitMarker + QStringLiteral(" --- ") + english.toString(when.date(), QStringLiteral("dddd, d MMMM yyyy")) +
         QStringLiteral("; ") + when.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(" ]");
}

void EnterPointOfExit(TextControl &t, const QDateTime &when) {
  // The whole marker goes back with one undo.
  UndoStepRun undo(t);
  undo.edit([&] { t.setSelText(QStringLiteral("\r\n")); });
  const long fore = t.foreColor(), back = t.textBkColor();
  const int start = t.selStart();
  const QString line = pointOfExitLine(when);
  undo.edit([&] { t.setSelText(line); });
  undo.edit([&] {
    t.setSelStart(start);
    t.setSelLength(int(line.size()));
    // White on a dark orange, so the line is seen in any text.
    t.setForeColor(0xFFFFFF);
    t.setTextBkColor(0x0040C0);
  });
  t.setSelStart(start + int(line.size()));
  t.setSelLength(0);
  undo.edit([&] {
    t.setForeColor(fore < 0 ? 0 : fore);
    t.setTextBkColor(back);
    t.setSelText(QStringLiteral("\r\n\r\n"));
  });
}

frmPointOfExit::frmPointOfExit(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPointOfExit"));
  setWindowTitle(QStringLiteral("Point of Exit"));
  cmdEnter = new QPushButton(QStringLiteral("&Enter \"Point of Exit\" marker"), this);
  cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
  cmdFind = new QPushButton(QStringLiteral("&Find \"Point of Exit\" marker"), this);
  cmdFind->setObjectName(QStringLiteral("cmdFind"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(cmdEnter);
  layout->addWidget(cmdFind);
  layout->addWidget(cmdCancel);
  connect(cmdEnter, &QPushButton::clicked, this, [this] {
    SetDialogStatus(1);
    accept();
  });
  connect(cmdFind, &QPushButton::clicked, this, [this] {
    SetDialogStatus(2);
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  ApplyWindowStyle(this);
}

void frmPointOfExit::showModal(QWidget *parent) {
  SetDialogStatus(0);
  frmPointOfExit window(parent);
  runModal(window);
}

}  // namespace vh::scribe
