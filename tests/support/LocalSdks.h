#pragma once
// The three SDK stand-ins on an engine built by hand (the rigs'), answering in game time
// as the headless game's do.

#include "platform/Engine.h"
#include "platform/FrameDelivery.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStoreUpdate.h"
#include "scene/ServicesBuilder.h"

struct LocalSdks {
    explicit LocalSdks(engine::Engine& engine)
        : delivery(engine.scheduler, engine.mainThread),
          adverts(delivery, {}),
          games(engine.storage, engine.log, engine.device, delivery, {}),
          updates(engine.log, engine.device, delivery, {}) {}

    scene::Sdks sdks() { return {adverts, games, updates}; }

    engine::FrameDelivery delivery;
    engine::LocalAdNetwork adverts;
    engine::LocalGameServices games;
    engine::LocalStoreUpdate updates;
};
