// Lays VH_Tagscope's settings file beside the built program, as an
// installation ships it, so that a first start finds it.

#include "common/platform/system/shipped_settings.h"
#include "xml_viewer/viewer/tagscope_settings.h"

int main(int argc, char *argv[]) {
  return vh::layShippedSettings(argc, argv, &vh::xml::settingsPath, vh::shippedBytes(&vh::xml::tagscopeShippedSettings));
}
