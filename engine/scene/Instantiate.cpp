/*
 * Turns a template name or reference into a live object tree by picking the world's template
 * library, finding the template there and handing it to a SceneBuilder. The overloads funnel into
 * the TryInstantiate that takes a name, which carries a failure back in its Result. The
 * Instantiate forms wrap that path and trade the error for a printed line and a null pointer, so
 * their callers must check for null.
 */
#include "engine/scene/Instantiate.h"

#include <cstdio>
#include <string>

#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

    Object* OrReport(Result<Object*> result)
    {
        if (!result) {
            std::fprintf(stderr, "engine: %s\n", result.ErrorText().c_str());
            return nullptr;
        }
        return result.Value();
    }

    InstanceOptions Placed(Object* parent, Vec3 position, Quat rotation)
    {
        InstanceOptions options;
        options.parent = parent;
        options.position = position;
        options.rotation = rotation;
        return options;
    }

} // namespace

TemplateLibrary& TemplatesFor(World& world)
{
    // The cast also gives null when the world has no scene source at all, so that case takes the
    // fallback too.
    if (auto* content = dynamic_cast<ContentSceneSource*>(world.GetSceneSource()))
        return content->Templates();
    // Built on the first call that gets here, then shared by every later world without a content
    // source.
    static TemplateLibrary fallback(ContentSceneSource::DefaultDirectory() / "templates", "content/templates");
    return fallback;
}

Result<Object*> TryInstantiate(World& world, std::string_view templateName, const InstanceOptions& options)
{
    TemplateLibrary& library = TemplatesFor(world);
    Result<const SceneTemplate*> source = library.Find(templateName);
    // The two Result types differ, so the error text is carried over into a new one.
    if (!source)
        return Result<Object*>::Error(source.ErrorText());
    SceneBuilder builder(world, &library, SceneBuilder::Scope::World);
    return builder.Instantiate(*source.Value(), options);
}

Result<Object*> TryInstantiate(World& world, const TemplateRef& ref, const InstanceOptions& options)
{
    if (!ref.IsSet())
        return Result<Object*>::Error("no template is set");
    return TryInstantiate(world, std::string_view(ref.name), options);
}

Object* Instantiate(World& world, const TemplateRef& ref, Object* parent)
{
    // Position and rotation keep their InstanceOptions defaults here, whereas Placed writes both,
    // even when they are zero or identity.
    InstanceOptions options;
    options.parent = parent;
    return OrReport(TryInstantiate(world, ref, options));
}

Object* Instantiate(World& world, const TemplateRef& ref, Object* parent, Vec3 position, Quat rotation)
{
    return OrReport(TryInstantiate(world, ref, Placed(parent, position, rotation)));
}

Object* Instantiate(World& world, std::string_view templateName, Object* parent)
{
    InstanceOptions options;
    options.parent = parent;
    return OrReport(TryInstantiate(world, templateName, options));
}

Object* Instantiate(World& world, std::string_view templateName, Object* parent, Vec3 position, Quat rotation)
{
    return OrReport(TryInstantiate(world, templateName, Placed(parent, position, rotation)));
}

} // namespace engine
