// The document window's command that opens the marker-point list on its
// text.

#include "word_processor/annotations/marker_points_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

void DocumentWindow::addMarkerPointCommands() {
  commands_[QStringLiteral("mnuView_CollectComments_Clack")] = [this] {
    frmComments::Hooks hooks;
    hooks.showStrings = [](QWidget *owner) { frmCtrl_G::showModal(owner); };
    frmComments::showFor(TXTextControl1, std::move(hooks), window());
  };
}

}  // namespace vh::scribe
