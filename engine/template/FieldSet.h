#pragma once

#include "engine/template/Codec.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A compiled field value, ready to be set on an object (of a template instance, when it refers to one).
template <class T>
using FieldApplier = std::function<void(T&, const TemplateInstance*)>;

namespace detail {
std::string RangeText(double min, double max);
std::string NumberText(double value);
}  // namespace detail

// The bounds a clamped number is brought into, asked for at each read (so they may follow the clock).
using ClampBounds = std::function<std::pair<double, double>()>;

// One declared field of T: its name and how its JSON value is read and written.
template <class T>
class FieldBase {
public:
    explicit FieldBase(std::string fieldName) : name(std::move(fieldName)) {}
    virtual ~FieldBase() = default;
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;

    const std::string& Name() const { return name; }
    // The value of json made ready to set; empty, with errors in ctx, when json does not fit the field.
    virtual FieldApplier<T> Compile(const Json& json, ReadContext& ctx) const = 0;
    // The field's value as JSON, or nothing for kinds that are not written (object references).
    virtual std::optional<Json> Write(const T& value) const = 0;

    void SetRange(double min, double max) {
        rangeMin = min;
        rangeMax = max;
    }
    void SetClamp(ClampBounds bounds) { clampBounds = std::move(bounds); }
    void SetResource(std::vector<std::string> extensions) {
        namesResource = true;
        resourceExtensions = std::move(extensions);
    }

protected:
    // The declared range of a number (refused outside, or clamped into it) and the resource a
    // string names.
    template <class C>
    bool Check(CompiledOf<C>& compiled, const Json& json, ReadContext& ctx) const {
        if constexpr (!LinkCodec<C>) {
            using V = typename C::Value;
            if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
                const auto number = static_cast<double>(compiled);
                if (rangeMin && !(number >= *rangeMin && number <= *rangeMax)) {
                    ctx.Error(Expected("a value " + detail::RangeText(*rangeMin, *rangeMax), json));
                    return false;
                }
                if (clampBounds) {
                    const auto [low, high] = clampBounds();
                    if (!(number >= low && number <= high)) {
                        const double kept = number > high ? high : low;
                        compiled = static_cast<V>(kept);
                        ctx.Clamped(Expected("a value " + detail::RangeText(low, high), json) +
                                    "; clamped to " + detail::NumberText(kept));
                    }
                }
            }
            if constexpr (std::is_same_v<V, std::string>) {
                if (namesResource && !compiled.empty()) ctx.Name({compiled, resourceExtensions, {}});
            }
        }
        return true;
    }

private:
    std::string name;
    std::optional<double> rangeMin;
    std::optional<double> rangeMax;
    ClampBounds clampBounds;
    bool namesResource = false;
    std::vector<std::string> resourceExtensions;
};

// A plain data member, possibly of a base class of T.
template <class T, class C, class M>
class MemberField final : public FieldBase<T> {
public:
    MemberField(std::string fieldName, M pointer) : FieldBase<T>(std::move(fieldName)), member(pointer) {}

    FieldApplier<T> Compile(const Json& json, ReadContext& ctx) const override {
        auto compiled = CompileWith<C>(json, ctx);
        if (!compiled || !this->template Check<C>(*compiled, json, ctx)) return {};
        return [pointer = member, value = std::move(*compiled)](T& target, const TemplateInstance* instance) {
            ApplyWith<C>(value, target.*pointer, instance);
        };
    }

    std::optional<Json> Write(const T& value) const override {
        if constexpr (EncodableCodec<C>) return Json(C::Encode(value.*member));
        else return std::nullopt;
    }

private:
    M member;
};

// A getter and setter pair (member functions or callables taking the object); a setter alone
// when Get is std::nullptr_t. The getter is called on a const object.
template <class T, class C, class Get, class Set>
class AccessorField final : public FieldBase<T> {
public:
    static constexpr bool HAS_GETTER = !std::is_same_v<Get, std::nullptr_t>;

    AccessorField(std::string fieldName, Get get, Set set)
        : FieldBase<T>(std::move(fieldName)), getter(std::move(get)), setter(std::move(set)) {}

    FieldApplier<T> Compile(const Json& json, ReadContext& ctx) const override {
        auto compiled = CompileWith<C>(json, ctx);
        if (!compiled || !this->template Check<C>(*compiled, json, ctx)) return {};
        return [get = getter, set = setter, value = std::move(*compiled)](T& target,
                                                                          const TemplateInstance* instance) {
            if constexpr (InPlaceCodec<C> && HAS_GETTER) {
                typename C::Value current = std::invoke(get, std::as_const(target));
                ApplyWith<C>(value, current, instance);
                std::invoke(set, target, std::move(current));
            } else {
                (void)get;  // captured for the branch above, which this field type does not take
                std::invoke(set, target, ResolveWith<C>(value, instance));
            }
        };
    }

    std::optional<Json> Write(const T& value) const override {
        if constexpr (EncodableCodec<C> && HAS_GETTER) return Json(C::Encode(std::invoke(getter, value)));
        else return std::nullopt;
    }

private:
    Get getter;
    Set setter;
};

// A field of Inner seen from Outer, one of them derived from the other (the object must be an Inner).
template <class Outer, class Inner>
class AdaptedField final : public FieldBase<Outer> {
public:
    explicit AdaptedField(std::shared_ptr<const FieldBase<Inner>> field)
        : FieldBase<Outer>(field->Name()), inner(std::move(field)) {}

    FieldApplier<Outer> Compile(const Json& json, ReadContext& ctx) const override {
        FieldApplier<Inner> apply = inner->Compile(json, ctx);
        if (!apply) return {};
        return [apply = std::move(apply)](Outer& target, const TemplateInstance* instance) {
            apply(static_cast<Inner&>(target), instance);
        };
    }

    std::optional<Json> Write(const Outer& value) const override {
        return inner->Write(static_cast<const Inner&>(value));
    }

private:
    std::shared_ptr<const FieldBase<Inner>> inner;
};

// The fields of T, declared once, in the order they are written. The same list reads a JSON
// object into T (members that are absent or do not fit keep their value), writes T back, and
// sets T from a template.
template <class T>
class FieldSet {
public:
    // A data member (of T or of a base of T); C overrides the codec of the member's type.
    template <class C = void, class V, class B>
    requires(std::derived_from<T, B> && !std::is_function_v<V>) FieldSet& Add(std::string name,
                                                                              V B::*member) {
        using Used = CodecFor<C, V>;
        static_assert(std::is_same_v<typename Used::Value, V>, "the codec reads another type");
        return Push(std::make_shared<MemberField<T, Used, V B::*>>(std::move(name), member));
    }

    // A getter and a setter: member function pointers or callables taking the object.
    template <class C = void, class Get, class Set>
    FieldSet& Add(std::string name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        using Used = CodecFor<C, V>;
        static_assert(std::is_invocable_v<Set, T&, V>, "the setter does not take the getter's type");
        using Field = AccessorField<T, Used, Get, Set>;
        return Push(std::make_shared<Field>(std::move(name), std::move(get), std::move(set)));
    }

    // A field that is only set, never read back (a setter taking V).
    template <class V, class C = void, class Set>
    FieldSet& Setter(std::string name, Set set) {
        using Used = CodecFor<C, V>;
        static_assert(std::is_invocable_v<Set, T&, V>, "the setter does not take this type");
        return Push(std::make_shared<AccessorField<T, Used, std::nullptr_t, Set>>(std::move(name), nullptr,
                                                                                  std::move(set)));
    }

    // Limits the number declared just before (not one taken over by Inherit or Adopt) to
    // [min, max]; a value outside is an error.
    FieldSet& Range(double min, double max) {
        if (!fields.empty()) fields.back()->SetRange(min, max);
        return *this;
    }

    // Keeps the number declared just before within [min, max]: a value outside is brought to the
    // nearer bound, with a Clamped issue.
    FieldSet& Clamp(double min, double max) {
        return Clamp([min, max] { return std::pair{min, max}; });
    }
    // As above, with bounds asked for at each read.
    FieldSet& Clamp(ClampBounds bounds) {
        if (!fields.empty()) fields.back()->SetClamp(std::move(bounds));
        return *this;
    }

    // Marks the string declared just before as the resource path of a file with one of these
    // extensions, for the check that every named resource exists.
    FieldSet& Resource(std::initializer_list<std::string_view> extensions) {
        if (!fields.empty()) fields.back()->SetResource({extensions.begin(), extensions.end()});
        return *this;
    }

    // Declares the fields of a base class first, as the base declared them.
    template <class B>
    requires std::derived_from<T, B> FieldSet& Inherit(const FieldSet<B>& base) {
        for (const auto& field : base.All()) Push(std::make_shared<AdaptedField<T, B>>(field));
        return *this;
    }

    // Takes the fields of a class derived from T, to be set only on objects of that class.
    template <class D>
    requires std::derived_from<D, T> FieldSet& Adopt(const FieldSet<D>& derived) {
        for (const auto& field : derived.All()) Push(std::make_shared<AdaptedField<T, D>>(field));
        return *this;
    }

    const std::vector<std::shared_ptr<FieldBase<T>>>& All() const { return fields; }

    const FieldBase<T>* Find(std::string_view name) const {
        for (const auto& field : fields)
            if (field->Name() == name) return field.get();
        return nullptr;
    }

    // The members of a JSON object made ready to set, in declaration order. Members that are not
    // declared (other than those in skip) are reported when ctx asks for it.
    std::vector<FieldApplier<T>> Compile(const Json& object, ReadContext& ctx,
                                         std::initializer_list<std::string_view> skip = {}) const {
        std::vector<FieldApplier<T>> appliers;
        if (!object.is_object()) {
            ctx.Error(Expected("an object", object));
            return appliers;
        }
        for (const auto& field : fields) {
            auto found = object.find(field->Name());
            if (found == object.end()) continue;
            auto scope = ctx.Member(field->Name());
            if (auto apply = field->Compile(*found, ctx)) appliers.push_back(std::move(apply));
        }
        if (ctx.ReportUnknown()) {
            for (auto it = object.begin(); it != object.end(); ++it) {
                const std::string& key = it.key();
                bool skipped = false;
                for (std::string_view name : skip) skipped = skipped || name == key;
                if (!skipped && !Find(key)) ctx.Unknown(key);
            }
        }
        return appliers;
    }

    // Reads the members of a JSON object into value.
    void Read(const Json& object, T& value, ReadContext& ctx) const {
        for (const auto& apply : Compile(object, ctx)) apply(value, nullptr);
    }

    // A JSON object of the fields in declaration order.
    Json Write(const T& value) const {
        Json object = Json::object();
        for (const auto& field : fields)
            if (auto json = field->Write(value)) object[field->Name()] = std::move(*json);
        return object;
    }

private:
    FieldSet& Push(std::shared_ptr<FieldBase<T>> field) {
        fields.push_back(std::move(field));
        return *this;
    }

    std::vector<std::shared_ptr<FieldBase<T>>> fields;
};

// Where the fields of a record type are declared: by default its static `Fields()`; specialise
// this for a type that cannot carry one.
template <class T>
struct RecordFields;

template <class T>
requires requires {
    { T::Fields() } -> std::convertible_to<const FieldSet<T>&>;
}
struct RecordFields<T> {
    static const FieldSet<T>& Get() { return T::Fields(); }
};

template <class T>
concept DeclaredRecord = requires {
    { RecordFields<T>::Get() } -> std::convertible_to<const FieldSet<T>&>;
};

// A nested record: a JSON object read member by member into the existing value.
template <DeclaredRecord T>
struct Codec<T> {
    using Value = T;
    using Compiled = std::vector<FieldApplier<T>>;

    static std::optional<Compiled> Compile(const Json& json, ReadContext& ctx) {
        if (!json.is_object()) {
            ctx.Error(Expected("an object", json));
            return std::nullopt;
        }
        return RecordFields<T>::Get().Compile(json, ctx);
    }
    static void ApplyInto(const Compiled& compiled, T& value, const TemplateInstance* instance) {
        for (const auto& apply : compiled) apply(value, instance);
    }
    static T Resolve(const Compiled& compiled, const TemplateInstance* instance) {
        T value{};
        ApplyInto(compiled, value, instance);
        return value;
    }
    static Json Encode(const T& value) { return RecordFields<T>::Get().Write(value); }
};

}  // namespace engine
