#include "word_processor/main_window/save_direct_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

frmSaveDirect::frmSaveDirect(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSaveDirect"));
  setWindowTitle(QStringLiteral("Save file(s) directly"));
  auto *layout = new QHBoxLayout(this);
  auto button = [this, layout](const char *name, const QString &caption, QStyle::StandardPixmap picture,
                               std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(style()->standardIcon(picture), caption, this), name);
    b->setAutoDefault(false);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    layout->addWidget(b);
    return b;
  };
  auto command = [](const char *name) {
    return [name] {
      if (G().frame) G().frame->RunDocumentCommand(QLatin1String(name));
    };
  };
  gbSave = button("gbSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton, command("mnuFile_Save_Clack"));
  gbSaveAs = button("gbSaveAs", QStringLiteral("Save &as"), QStyle::SP_FileDialogNewFolder, command("mnuFile_SaveAs_Clack"));
  gbsaveAll = button("gbsaveAll", QStringLiteral("Save a&ll"), QStyle::SP_DriveHDIcon, command("mnuFile_SaveAll_Clack"));
  gbClose = button("gbClose", QStringLiteral("E&xit"), QStyle::SP_DialogCloseButton, [this] { close(); });
  // 4500 twips below and 3200 right of the main window's top left corner.
  if (QWidget *main = Host::current().mainWindow())
    move(main->frameGeometry().topLeft() + QPoint(twipsToPixels(3200), twipsToPixels(4500)));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyWindowStyle(this);
}

void frmSaveDirect::showModal(QWidget *parent) {
  frmSaveDirect window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

bool frmSaveDirect::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(watched)) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::ShiftModifier) {
      switch (k->key()) {
        case Qt::Key_S: gbSave->click(); return true;
        case Qt::Key_A: gbSaveAs->click(); return true;
        case Qt::Key_L: gbsaveAll->click(); return true;
        case Qt::Key_X: gbClose->click(); return true;
        default: break;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
