/*
 * Works out one file's JSON by walking its source recursively and building a new value. Each
 * object first declares its parameters, then expands its own members, and last expands the file
 * named by `from` and merges those members over it. Names are looked up through a chain of scopes
 * that live on the call stack, while the context carries the innermost scope and the object paths
 * used to rewrite "@" references. Repeats are unrolled where members and list elements are added.
 */
#include "engine/content/Expander.h"

#include <algorithm>
#include <set>

#include "engine/content/Codec.h"
#include "engine/content/Expression.h"
#include "engine/content/ResourceStore.h"

namespace engine {
namespace {

/// The names that a piece of JSON can use.
struct Scope {
    // Asked when `values` lacks a name. The pointer does not own, so an outer scope must outlive
    // the inner ones.
    const Scope* outer = nullptr;
    Json values;
};

struct Context {
    const Scope* scope = nullptr;
    std::string_view object;    ///< The path of the scene object being written.
    std::string_view fileRoot;  ///< The path of the object that the present file is the `from` of.

    Context With(const Scope& inner) const { return {&inner, object, fileRoot}; }
};

bool IsDirective(std::string_view key) {
    return key == "from" || key == "with" || key == "parameters" || key == "repeat";
}

// Lays the patch over the base; null removes a member. {"a": 1, "b": {"c": 2}} patched with {"a":
// null, "b": {"d": 3}} becomes {"b": {"c": 2, "d": 3}}. Lists and plain values are replaced whole.
void Merge(Json& base, Json patch) {
    if (!base.IsObject() || !patch.IsObject()) return void(base = std::move(patch));
    for (auto& [key, value] : patch.AsObject()) {
        if (value.IsNull()) {
            std::erase_if(base.AsObject(), [&](const Json::Member& member) { return member.key == key; });
        } else if (Json* present = base.Find(key)) {
            Merge(*present, std::move(value));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

Vec3 VectorOr0(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member ? Within(key, [&] { return Decode<Vec3>(*member); }) : Vec3{0};
}

Json ToJson(Vec3 v) { return Json::Array{double{v.x}, double{v.y}, double{v.z}}; }

/// One time round a `repeat`.
struct Repetition {
    Scope scope;
    Vec3 shift{0};
    float turn = 0;

    void Place(Json& made) const {
        // Leaves the value untouched, so a repeat without step and turn can also make numbers or
        // texts, which have no position to set.
        if (shift == Vec3{0} && turn == 0) return;
        // The turn applies to the position and shift together, so copies circle the origin of
        // their parent: with position [2, 0, 0] and no step, all stay 2 away from it.
        made.Set("position", ToJson(AngleAxis(turn, axis::Up) * (VectorOr0(made, "position") + shift)));
        if (turn != 0) made.Set("rotation", ToJson(VectorOr0(made, "rotation") + Vec3{0, turn, 0}));
    }
};

struct Repeat {
    static void Describe(Fields<Repeat>& fields) {
        fields.Add("count", &Repeat::count).Add("each", &Repeat::each).Add("as", &Repeat::as);
        fields.Add("step", &Repeat::step).Add("turn", &Repeat::turn);
    }

    std::vector<Repetition> Unroll(const Scope* outer) const {
        const glm::ivec3 grid = count.IsArray() ? glm::ivec3(Decode<Vec3>(count)) : glm::ivec3{0};
        // Three numbers make a grid, a missing count means once for each element of `each`, and
        // anything else must be a whole number. Zero or less gives no repetitions.
        const int total = count.IsArray()  ? grid.x * grid.y * grid.z
                          : count.IsNull() ? static_cast<int>(each.size())
                                           : Decode<int>(count);
        std::vector<Repetition> all;
        for (int i = 0; i < total; ++i) {
            // The first axis runs fastest: in a grid of [3, 2, 1], i = 4 is the cell (1, 1, 0).
            // Without a grid all three numbers are i, so the shift is i times the step. A grid
            // with a zero never gets here, so nothing divides by it.
            const Vec3 cell = count.IsArray() ? Vec3(i % grid.x, i / grid.x % grid.y, i / grid.x / grid.y) : Vec3(i);
            Json values = Json::Object{{"i", i}, {"n", i + 1}};
            // Starts over when the count exceeds the list: five rounds over two elements use 0, 1,
            // 0, 1, 0.
            if (!each.empty()) values.Set(as, each[i % each.size()]);
            all.push_back({{outer, std::move(values)}, step * cell, turn * static_cast<float>(i)});
        }
        return all;
    }

    Json count;
    std::vector<Json> each;
    std::string as = "item";
    Vec3 step{0};
    float turn = 0;
};

class StrictReader final : public Reader {
    bool RefusesUnknownFields() const override { return true; }
};

class Expander {
public:
    explicit Expander(ResourceStore& store) : store(store) {}

    Json File(const std::string& path, Json arguments, std::string_view object) {
        // Holds the files being expanded at the moment. A path is taken out when its file is done,
        // so one file may be used many times, but not within itself.
        if (!openFiles.insert(path).second) throw ContentError(fmt::format("\"{}\" is built from itself", path));
        const Json* source = store.Source(path);
        if (!source) throw ContentError(fmt::format("there is no file \"{}\"", path));
        try {
            // The scope starts out empty, so a file sees its own parameters and the constants, but
            // not the names of the file that uses it. Its "@" paths start at the object it is
            // expanded for.
            const Context context{nullptr, object, object};
            Json result = source->IsObject() ? Object(*source, context, std::move(arguments)) : Value(*source, context);
            openFiles.erase(path);
            return result;
        } catch (ContentError& error) {
            error.AddFile(path + ".json");
            throw;
        }
    }

private:
    Json Value(const Json& source, const Context& context) {
        if (source.IsString()) return Text(source.AsString(), context);
        if (source.IsArray()) return List(source.AsArray(), context);
        return source.IsObject() ? Object(source, context, {}) : source;
    }

    Json Text(const std::string& source, const Context& context) {
        Json value = Substitute(source, LookUpIn(context));
        // Tests the source, not the value: a reference passed in as "${target}" was already
        // rewritten in the file that wrote it and must not get a second prefix. "@." stays
        // relative to its object.
        if (!source.starts_with('@') || source.starts_with("@.")) return value;
        // With the file root "Hall/Door/", "@Handle" becomes "@/Hall/Door/Handle".
        return fmt::format("@/{}{}", context.fileRoot, value.AsString().substr(1));
    }

    Json List(const Json::Array& source, const Context& context) {
        Json::Array elements;
        std::size_t index = 0;
        for (const Json& element : source) {
            Within(std::to_string(index++), [&] {
                for (const Repetition& repetition : Repetitions(element, context)) {
                    // An element with both "repeat" and "value" yields only the value each round.
                    // Without "value" the element itself is expanded, less its directives.
                    const Json* value = element.Find("repeat") ? element.Find("value") : nullptr;
                    repetition.Place(
                        elements.emplace_back(Value(value ? *value : element, context.With(repetition.scope))));
                }
            });
        }
        return elements;
    }

    Json Object(const Json& source, const Context& outer, Json arguments) {
        Scope scope{outer.scope, {}};
        // Points at the still empty scope, so each parameter that Declare adds is visible at once
        // to the defaults after it.
        const Context context = outer.With(scope);
        Declare(source, scope, context, arguments);

        Json own = Json::Object{};
        AddMembers(own, source, context, false);
        const Json* from = source.Find("from");
        if (!from) {
            // Declare has removed the arguments that match a parameter. With no further file to
            // take the rest, a leftover is an error.
            if (arguments.IsObject() && !arguments.AsObject().empty()) {
                throw ContentError(fmt::format("there is no parameter \"{}\"", arguments.AsObject().front().key));
            }
            return own;
        }
        // What this file has no parameter for is meant for the file that it is from.
        const Json* with = source.Find("with");
        Json passed = with ? Within("with", [&] { return Value(*with, context); }) : Json();
        if (arguments.IsObject()) {
            // Arguments from outside replace those of the same name in `with`.
            for (auto& [name, value] : arguments.AsObject()) passed.Set(name, std::move(value));
        }
        Json base = Within("from", [&] { return File(Value(*from, context).AsString(), passed, context.object); });
        // Merging an empty object would wipe out a base that is a list or a plain value.
        if (!own.AsObject().empty()) Merge(base, std::move(own));
        return base;
    }

    /// Takes from `arguments` those that override a parameter. A default may use the parameters before it.
    void Declare(const Json& source, Scope& scope, const Context& context, Json& arguments) {
        const Json* parameters = source.Find("parameters");
        if (!parameters) return;
        Within("parameters", [&] {
            for (const auto& [name, fallback] : parameters->AsObject()) {
                Json* given = arguments.Find(name);
                // A given value was expanded by its sender and is taken as it is; only the default
                // is expanded here.
                scope.values.Set(name,
                                 given ? std::move(*given) : Within(name, [&] { return Value(fallback, context); }));
                if (given)
                    std::erase_if(arguments.AsObject(), [&](const Json::Member& one) { return one.key == name; });
            }
        });
    }

    void AddMembers(Json& result, const Json& source, const Context& context, bool areChildren) {
        for (const Json::Member& member : source.AsObject()) {
            if (IsDirective(member.key)) continue;
            Within(member.key, [&] {
                for (const Repetition& repetition : Repetitions(member.value, context)) {
                    AddMember(result, member, context.With(repetition.scope), areChildren, repetition);
                }
            });
        }
    }

    void AddMember(Json& result, const Json::Member& member, Context context, bool isChild,
                   const Repetition& repetition) {
        // A repeated group adds its "members" as siblings next to it each round. Its own key
        // appears nowhere in the result.
        if (const Json* group = member.value.Find("repeat") ? member.value.Find("members") : nullptr) {
            Scope scope{context.scope, {}};
            Json noArguments;
            Declare(member.value, scope, context.With(scope), noArguments);
            const std::size_t first = result.AsObject().size();
            AddMembers(result, *group, context.With(scope), isChild);
            // Covers everything this round added, including members of inner groups that are
            // already placed, so nested repeats add up. The span is taken after the adding, which
            // may move the members in memory.
            for (auto& [key, made] : std::span(result.AsObject()).subspan(first)) repetition.Place(made);
            return;
        }
        std::string key = SubstituteText(member.key, LookUpIn(context));
        // Compared after substitution: a repeated "Lamp${n}" gives Lamp1 and Lamp2, while a
        // repeated plain "Lamp" fails in the second round.
        if (result.Find(key)) throw ContentError(fmt::format("\"{}\" occurs twice", key));
        const std::string childPath = isChild ? fmt::format("{}{}/", context.object, key) : std::string();
        // The context holds only a view, so childPath must live until the value is expanded. The
        // context is a copy, so siblings keep the parent's path.
        if (isChild) context.object = childPath;

        Json value = Json::Object{};
        // Only names of children extend the object path. A child that is itself called "children"
        // is an ordinary object.
        if (key == "children" && !isChild && member.value.IsObject() && !member.value.Find("from")) {
            AddMembers(value, member.value, context, true);
        } else {
            value = Value(member.value, context);
        }
        // Comes after the expansion, so the shift adds to a position that the value got from
        // another file.
        repetition.Place(value);
        result.AsObject().push_back({std::move(key), std::move(value)});
    }

    /// What does not repeat occurs once.
    std::vector<Repetition> Repetitions(const Json& source, const Context& context) {
        const Json* rule = source.Find("repeat");
        if (!rule) return {Repetition{{context.scope, {}}}};
        return Within("repeat", [&] {
            Repeat repeat;
            StrictReader reader;
            // The rule is expanded first, so its count or list may come from parameters.
            Codec<Repeat>::Read(Value(*rule, context), repeat, reader);
            return repeat.Unroll(context.scope);
        });
    }

    NameLookup LookUpIn(const Context& context) {
        return [this, &context](std::string_view name) -> const Json& {
            // Inner names hide outer ones, and both hide constants. The lambda keeps a reference
            // to the context, so it must not outlive it.
            for (const Scope* scope = context.scope; scope; scope = scope->outer) {
                if (const Json* value = scope->values.Find(name)) return *value;
            }
            if (const Json* constant = store.Constant(name)) return *constant;
            throw ContentError(fmt::format("\"{}\" is no parameter or constant", name));
        };
    }

    ResourceStore& store;
    std::set<std::string> openFiles;
};

}  // namespace

Json ExpandFile(ResourceStore& store, std::string_view path) { return Expander(store).File(std::string(path), {}, {}); }

}  // namespace engine
