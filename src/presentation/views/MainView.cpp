/*
 * Sends the inherited registration to the main context instead of the game context.
 */
#include "presentation/views/MainView.h"

namespace presentation {

void MainView::RegisterView() { RegisterWithContextType(ViewType::MainView); }

}  // namespace presentation
