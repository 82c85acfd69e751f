#pragma once
// The rich-text editor's text tools as VH_Roamer gives them: the text
// cleaning and the tab width, their options in the browser's settings.

namespace vh {
class Host;
}

namespace vh::roamer {

// Binds the tools' settings lines and installs their windows.
void installEditorTools(Host &host);

}  // namespace vh::roamer
