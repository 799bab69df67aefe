#pragma once
// The framework's standard logger modules and their indices. They are registered in this order
// while the program starts, so the indices are valid from the first line of main(); Register()
// makes sure of it and does nothing more.
namespace foundation {

struct LoggerModules {
    static const int SceneManager;
    static const int SocialServices;
    static const int AssetManager;
    static const int GameApplication;
    static const int Tasks;
    static const int InputSystem;

    static void Register();
};

}  // namespace foundation
