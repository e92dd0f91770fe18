#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/template/OrderedMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StarBoxConfig.h"

// The star-box counter: the stars collected towards the next box against the stars it needs. Enough
// stars open the box, which opens the lucky card view a second later.
class LevelStarBox : public engine::Component {
public:
    static constexpr const char* LUCK_CARD_VIEW = "LuckCard";

    engine::Ref<engine::Image> bagImage;
    engine::Ref<engine::Text> starText;
    engine::OrderedMap<Pim::StarBoxData> starBoxConfig;

    void RefreshStar();

    static void Register();

private:
    const Pim::StarBoxData* RowFor(int openTimes) const;
    engine::Routine OpenLuckCardLater();
};
