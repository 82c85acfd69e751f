#pragma once
// VH_Shelver's main window with its host, started on folders as the
// program starts it and shown, for the window tables and pictures; the host
// goes when it does.  `prepare` runs on the window before its start (the
// backup's commands put on its menu, say).

#include <QStringList>
#include <functional>

#include "common/core/host.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver::test {

struct StartedShelver {
  frmFileManager main;
  ShelverHost host{main};
  explicit StartedShelver(const QStringList &arguments, const std::function<void(frmFileManager &)> &prepare = {}) {
    if (prepare) prepare(main);
    Host::install(&host);
    host.setMainWindow(&main);
    main.startUp(arguments);
    main.show();
  }
  ~StartedShelver() { Host::install(nullptr); }
};

}  // namespace vh::shelver::test
