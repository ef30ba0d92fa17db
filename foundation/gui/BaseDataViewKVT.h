/*
 * Fills two labels and an image from a data reference whenever SetData hands the view an entry.
 * The base view takes the data and index first, then the texts and the picture are set from the
 * same entry.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/BaseDataKVT.h"
#include "foundation/gui/CanvasUIExtension.h"
#include "foundation/gui/ItemViewKVT.h"

namespace NQExtension::inline UI {

/// Shows the name, description and picture of a catalogue entry.
template <class T>
class BaseDataViewKVT : public ItemViewKVT<engine::Ref<T>> {
public:
    static void Describe(engine::Fields<BaseDataViewKVT>& fields) {
        fields.template Include<RecyclableObjectKVT>()
            .Add("nameText", &BaseDataViewKVT::nameText)
            .Add("descriptionText", &BaseDataViewKVT::descriptionText)
            .Add("avatarImage", &BaseDataViewKVT::avatarImage)
            .Add("setNativeSizeAvatar", &BaseDataViewKVT::setNativeSizeAvatar);
    }

    // Neither the entry nor the labels are tested before use, so data, nameText and
    // descriptionText must all be set.
    void SetData(const engine::Ref<T>& data, int index) override {
        ItemViewKVT<engine::Ref<T>>::SetData(data, index);
        nameText->SetText(data->Name);
        descriptionText->SetText(data->Description);
        // The flag is passed outright because SetSprite resizes by default, while this view leaves
        // the image's size alone unless told.
        CanvasUIExtension::SetSprite(avatarImage, data->Avatar, setNativeSizeAvatar);
    }

private:
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Image> avatarImage;
    bool setNativeSizeAvatar = false;
};

}  // namespace NQExtension::inline UI
