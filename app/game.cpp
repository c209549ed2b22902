/*
 * Joins the stage, the fetcher and the shell into one game. Input goes by its kind either to the
 * stage's pointer or to the shell, while time goes to the stage and then lets the fetcher deliver.
 * Status and look-ahead are worked out on each call from the shell and its present room, if it has
 * one.
 */
#include "app/game.hpp"

#include "app/room_list.hpp"

namespace tallowby::app {

namespace {

// The list is made from the registry inside the same `services`, so the shell gets a registry and
// a list that agree. A room that clashes with the settings throws here, before the shell is built.
shell::Services listingRooms(shell::Services services, const shell::Settings& settings) {
    services.roomList = listRooms(services.rooms, settings);
    return services;
}

} // namespace

Game::Game(display::Stage& stage, fetched::Fetcher& fetcher, const shell::Settings& settings,
           shell::Services services)
    : stage_(stage), fetcher_(fetcher),
      shell_(stage.root(), settings, listingRooms(std::move(services), settings)) {}

void Game::handle(const platform::Input& input) {
    using enum platform::Input::Kind;
    switch (input.kind) {
    case Down:
        return stage_.pointer().down(input.at);
    case Move:
        return stage_.pointer().move(input.at);
    case Up:
        return stage_.pointer().up(input.at);
    case Leave:
        return stage_.pointer().leave();
    case Back:
        return shell_.onBackKey();
    case Background:
        return shell_.onDeactivate();
    case Foreground:
        return shell_.onActivate();
    case Quit:
        return shell_.quit();
    }
}

void Game::advance(display::Time elapsed) {
    // Deliveries come after the clock has moved, so what they start begins at the new moment. A
    // step of zero still delivers.
    stage_.advance(elapsed);
    fetcher_.deliver();
}

GameStatus Game::status() const {
    GameStatus status{.screen = shell_.screen()};
    if (const auto room = shell_.room()) {
        status.room = shell_.lev();
        status.inRoom = room->status();
    }
    return status;
}

std::vector<display::DrawList> Game::lookAhead() const {
    const auto room = shell_.room();
    return room ? room->lookAhead() : std::vector<display::DrawList>();
}

} // namespace tallowby::app
