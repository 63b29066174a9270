#pragma once

class Component;

// What stands in each scene: one line for each manager, page, section and popup.
void BuildPersistentObjects(Component& root);
void BuildSignInScene(Component& root);
void BuildMenuScene(Component& root);
void BuildMatchScene(Component& root);
