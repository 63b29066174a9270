/*
 * Builds the page as a scene-layer screen with its row list.
 */
#include "store/store_page.h"

StorePage::StorePage() : Screen(Layer::Scene), rows_(new ObjectList(this)) {}
