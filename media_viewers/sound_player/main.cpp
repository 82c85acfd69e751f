#include <QApplication>

#include "common/core/single_instance.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "media_viewers/sound_player/tonecue_window.h"
#include "common/platform/widgets/empty_clipboard_guard.h"

int main(int argc, char *argv[]) {
  vh::preferX11Platform();
  vh::failWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  vh::guardPastesFromAnEmptyClipboard();
  vh::setProgramIdentity(QStringLiteral("ToneCue"), QStringLiteral("VH_Shelver/ToneCue"));
  QApplication::setApplicationName(QStringLiteral("ToneCue"));
  // Several copies may play at once.
  vh::tonecue::ToneCueWindow window;
  window.startUp(vh::startupArgument(app.arguments().mid(1)));
  window.show();
  return app.exec();
}
