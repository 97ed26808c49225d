#pragma once

#include <string_view>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

// The field table of a plain record that scene data fills (an element of a list of prices, say). The record
// declares `static void Describe(engine::RecordType<R>& type)` and registers its fields there:
//     void PriceLevel::Describe(engine::RecordType<PriceLevel>& type)
//     {
//         type.Field("price", &PriceLevel::price).Field("level", &PriceLevel::level);
//     }
// No registration line is needed: the table is built the first time a field of that record type is read.
template <typename R>
class RecordType final {
public:
    template <typename V, typename U>
    RecordType& Field(std::string_view name, V U::*member)
    {
        static_assert(std::is_base_of_v<U, R>, "the field belongs to another class");
        table.Add(MakeField<R, V>(name, static_cast<V R::*>(member)));
        return *this;
    }

    static const FieldTable& Table()
    {
        static const FieldTable built = [] {
            RecordType<R> type;
            R::Describe(type);
            return type.table;
        }();
        return built;
    }

private:
    RecordType() = default;
    FieldTable table;
};

} // namespace engine
