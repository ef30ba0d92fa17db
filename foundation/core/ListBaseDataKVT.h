#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/BaseDataKVT.h"

namespace NQExtension {

/// A catalogue: entries of one kind, found by their IDs.
template <class T>
class ListBaseDataKVT : public BaseDataKVT {
public:
    static void Describe(engine::Fields<ListBaseDataKVT>& fields) {
        fields.template Include<BaseDataKVT>()
            .Add("DataFolder", &ListBaseDataKVT::DataFolder)
            .Add("AvatarsFolder", &ListBaseDataKVT::AvatarsFolder)
            .Add("Datas", &ListBaseDataKVT::Datas);
    }

    /// The first entry with that ID, or none.
    engine::Ref<T> GetData(std::string_view id) const {
        const int index = IndexOf(id);
        return index < 0 ? engine::Ref<T>{} : Datas[index];
    }

    bool Has(std::string_view id) const { return IndexOf(id) >= 0; }
    /// Of the first entry with the same ID, or -1.
    int GetIndex(const BaseDataKVT& data) const { return IndexOf(data.ID); }

    std::string DataFolder;  ///< Where an author finds the entries and their pictures.
    std::string AvatarsFolder;
    std::vector<engine::Ref<T>> Datas;

private:
    int IndexOf(std::string_view id) const {
        for (std::size_t i = 0; i < Datas.size(); ++i) {
            if (Datas[i]->HasSameID(id)) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace NQExtension
