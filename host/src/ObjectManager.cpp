/*
 * Plays the object manager for registered providers: it finds who serves a class, calls that
 * provider's function table and hands back plain values. Requests for a class go through
 * askClasses and those for associations through askNamespace; both lead to ask, and ask, invoke
 * and request all end in call, which sets up the Call, drains the journal and checks the status.
 * Reads of instances try the hypervisor before the providers. Providers come back into the same
 * object through services(), so one call can nest inside another.
 */
#include "host/ObjectManager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Hypervisor.h"
#include "Journal.h"
#include "Provider.h"
#include "description/Description.h"
#include "host/Text.h"

namespace host {
namespace {

constexpr std::string_view autostartPrefix = "ZOK_AutoStart";

/// A property list as CMPI takes it.
class PropertyNames {
public:
    // Holds pointers into the strings of the given list, which must outlive this object. A list
    // without names still gets its closing null, so get returns an array for it and null only when
    // there was no list.
    explicit PropertyNames(const PropertyList& properties) {
        if (properties) {
            std::ranges::transform(*properties, std::back_inserter(_names), &std::string::c_str);
            _names.push_back(nullptr);
        }
    }

    const char** get() { return _names.empty() ? nullptr : _names.data(); }

private:
    std::vector<const char*> _names;
};

const char* orNull(const std::string& filter) {
    // An empty filter means no restriction, which CMPI expresses as null. The pointer is valid
    // only as long as the string.
    return filter.empty() ? nullptr : filter.c_str();
}

template <class Item>
void append(std::vector<Item>& all, std::vector<Item>& more) {
    if (all.empty()) {
        // The first batch is taken over whole, which spares moving its items one by one.
        all.swap(more);
    } else {
        all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
}

// Joins only instances and paths. The done flag needs no joining, because ask has already checked
// it for each part.
void append(Returned& all, Returned more) {
    append(all.instances, more.instances);
    append(all.paths, more.paths);
}

template <class Item>
Item single(std::vector<Item> items, const Path& path) {
    // Both none and several are errors, since the callers promise exactly one result.
    if (items.size() != 1) {
        throw Error(CMPI_RC_ERR_FAILED, std::to_string(items.size()) + " results in place of one for " + toText(path));
    }
    return std::move(items.front());
}

void requireDone(const Returned& returned, const Provider& provider) {
    // A good status is not enough: a provider must also have marked its result as finished, even
    // if it returned nothing.
    if (!returned.done) {
        throw Error(CMPI_RC_ERR_FAILED, "provider " + provider.name() + " did not end its result");
    }
}

// A path without a namespace matches every class.
bool inNamespace(const RegisteredClass& registered, const Path& path) {
    return path.nameSpace.empty() || sameName(registered.nameSpace, path.nameSpace);
}

/// A path without a namespace, and so a reference key's, is in the one where its class is served.
Path withNamespaces(const Registration& registration, Path path) {
    // A class that is not registered leaves its path as it is, but the keys are still searched.
    const RegisteredClass* registered = registration.find(path.className);
    if (registered != nullptr && path.nameSpace.empty()) {
        path.nameSpace = registered->nameSpace;
    }
    for (Property& key : path.keys) {
        if (key.value.type() == CMPI_ref && !key.value.isNull()) {
            // Goes down through references within references, so each nested path is completed for
            // its own class.
            key.value = withNamespaces(registration, key.value.reference());
        }
    }
    return path;
}

CMPIStatus filterStep(IndicationRequest step, CMPIIndicationMI* mi, Call& call, const Path& classPath, bool first,
                      bool last) {
    // One constant, zeroed filter object stands for every filter, so a provider sees the same
    // address in each step.
    static constexpr CMPISelectExp filter{};
    const char* className = classPath.className.c_str();
    const CMPIObjectPath* path = call.incoming(classPath);
    switch (step) {
    case IndicationRequest::AuthorizeFilter:
        return mi->ft->authorizeFilter(mi, call.context(), &filter, className, path, "root");
    case IndicationRequest::MustPoll:
        return mi->ft->mustPoll(mi, call.context(), &filter, className, path);
    case IndicationRequest::ActivateFilter:
        return mi->ft->activateFilter(mi, call.context(), &filter, className, path, first);
    default:
        // Only deactivation should arrive here, because request handles Enable and Disable before
        // it comes to this function. First and last matter only for activating and deactivating.
        return mi->ft->deActivateFilter(mi, call.context(), &filter, className, path, last);
    }
}

}  // namespace

ObjectManager::ObjectManager(Setup setup)
    : _registration(setup.prefix / "share/zok/providers.reg"),
      _listener(std::move(setup.listener)),
      _journal(Journal::shared()) {
    for (const auto& [name, library] : _registration.providers()) {
        // An empty selection means all registered providers.
        if (setup.providers.empty() || std::ranges::count(setup.providers, name) != 0) {
            // A library path that the setup names is kept, since try_emplace inserts only when the
            // provider has none. Otherwise the library is looked for under lib in the prefix.
            const auto& file = setup.libraries.try_emplace(name, setup.prefix / "lib" / library).first->second;
            _providers.push_back(std::make_unique<Provider>(name, file, *services()));
        }
    }
    // Must come before the Hypervisor, whose constructor reads its number of failures from the
    // current description.
    ZOK::description::refresh();
    _hypervisor = std::make_unique<Hypervisor>();
}

ObjectManager::~ObjectManager() {
    // An exception that left a destructor would end the program, so it is only reported.
    try {
        shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error at shutdown: %s\n", error.what());
    }
}

// Who serves what.

std::vector<std::string> ObjectManager::providers() const {
    std::vector<std::string> present;
    for (const auto& provider : _providers) {
        if (!provider->missing()) {
            present.push_back(provider->name());
        }
    }
    return present;
}

// Leaves out indication classes, and classes whose provider was not selected or has no library.
// concreteClasses therefore never picks such a class as a descendant.
std::vector<RegisteredClass> ObjectManager::classes() const {
    std::vector<RegisteredClass> served;
    std::ranges::copy_if(_registration.classes(), std::back_inserter(served), [this](const RegisteredClass& each) {
        const Provider* provider = findProvider(each.provider);
        return each.kind != ClassKind::Indication && provider != nullptr && !provider->missing();
    });
    return served;
}

std::vector<std::filesystem::path> ObjectManager::missingLibraries() const {
    std::vector<std::filesystem::path> missing;
    for (const auto& provider : _providers) {
        if (provider->missing()) {
            missing.push_back(provider->library());
        }
    }
    return missing;
}

Provider* ObjectManager::findProvider(std::string_view name) const {
    const auto found = std::ranges::find(_providers, name, &Provider::name);
    return found == _providers.end() ? nullptr : found->get();
}

Provider& ObjectManager::providerNamed(std::string_view name) const {
    if (Provider* provider = findProvider(name)) {
        return *provider;
    }
    throw Error(CMPI_RC_ERR_FAILED, "no provider " + std::string(name));
}

// Never returns, and callers depend on that: providerOf dereferences its pointer right after. The
// error is an invalid namespace when no registered class lives in the one asked for, and an
// invalid class otherwise.
void ObjectManager::refuseClass(const Path& path) const {
    if (std::ranges::none_of(_registration.classes(), [&](const auto& each) { return inNamespace(each, path); })) {
        throw Error(CMPI_RC_ERR_INVALID_NAMESPACE, "no namespace " + path.nameSpace);
    }
    throw Error(CMPI_RC_ERR_INVALID_CLASS, "no provider serves " + toText(Path{path.nameSpace, path.className}));
}

// Checks that the class is registered in the namespace asked for, then fills in missing
// namespaces, also those in reference keys.
Path ObjectManager::located(Path path) const {
    const RegisteredClass* registered = _registration.find(path.className);
    if (registered == nullptr || !inNamespace(*registered, path)) {
        refuseClass(path);
    }
    return withNamespaces(_registration, std::move(path));
}

// Looks at the class name only; a wrong namespace is caught by located.
Provider& ObjectManager::providerOf(const Path& path) const {
    const RegisteredClass* registered = _registration.find(path.className);
    Provider* provider = registered == nullptr ? nullptr : findProvider(registered->provider);
    if (provider == nullptr) {
        refuseClass(path);
    }
    return *provider;
}

std::vector<Path> ObjectManager::concreteClasses(const Path& classPath) const {
    // A registered class stands for itself alone, without its subclasses. Any other name is taken
    // as an ancestor and gives the served classes that descend from it.
    if (_registration.find(classPath.className) != nullptr) {
        return {located({classPath.nameSpace, classPath.className})};
    }
    std::vector<Path> paths;
    for (const RegisteredClass& each : classes()) {
        if (inNamespace(each, classPath) && isA(each.name, classPath.className)) {
            paths.push_back({each.nameSpace, each.name});
        }
    }
    // No descendant is an error and not an empty list, so a mistyped class name is noticed.
    if (paths.empty()) {
        refuseClass(classPath);
    }
    return paths;
}

// Calls into providers.

template <class Interface, class Body>
Returned ObjectManager::call(Provider& provider, const Body& body) {
    // Held until the end of the function, so the interface stays alive while the provider runs.
    const std::shared_ptr<Interface> interface = provider.interface<Interface>();
    Call scope(services());
    const CMPIStatus status = body(interface.get(), scope);
    // Drained before the status is checked, so that the effects of a failed call are told as well.
    _journal->drain(_listener);
    check(status);
    // The status message and the results belong to the scope: the one is read and the other moved
    // out before it ends.
    return std::move(scope.returned());
}

// The slot is a pointer to a member of the function table. Its Table type also selects the
// interface, so the same code serves instance and association requests.
template <class Table, class Slot, class... Arguments>
Returned ObjectManager::ask(Provider& provider, Slot Table::*slot, const Path& path, const Arguments&... arguments) {
    Returned returned = call<CMPIObject<Table>>(provider, [&](CMPIObject<Table>* mi, Call& scope) {
        // An argument that is a broker object can only be made inside the call, so it comes as a function.
        [[maybe_unused]] const auto made = [&scope](const auto& argument) {
            if constexpr (std::is_invocable_v<decltype(argument), Call&>) {
                return argument(scope);
            } else {
                return argument;
            }
        };
        return (mi->ft->*slot)(mi, scope.context(), scope.result(), scope.incoming(path), made(arguments)...);
    });
    requireDone(returned, provider);
    return returned;
}

template <class Slot, class... Arguments>
Returned ObjectManager::askClasses(Slot slot, const Path& classPath, const Arguments&... arguments) {
    Returned all;
    for (const Path& path : concreteClasses(classPath)) {
        // The first class that fails ends the request, and what the others returned is dropped.
        append(all, ask(providerOf(path), slot, path, arguments...));
    }
    return all;
}

template <class Slot, class... Arguments>
Returned ObjectManager::askNamespace(Slot slot, const Path& path, const Arguments&... arguments) {
    // Makes sure that the source is known and has its namespace, which the choice of providers
    // below depends on.
    const Path source = located(path);
    Returned all;
    for (const auto& provider : _providers) {
        const auto registeredThere = [&](const RegisteredClass& each) {
            return each.provider == provider->name() && inNamespace(each, source);
        };
        // Asks every present provider with a class in that namespace, not just the one that serves
        // the source, since an association may be another provider's.
        if (!provider->missing() && std::ranges::any_of(_registration.classes(), registeredThere)) {
            append(all, ask(*provider, slot, source, arguments...));
        }
    }
    return all;
}

// Instances.

std::vector<Instance> ObjectManager::instances(std::string_view className, const PropertyList& properties) {
    return enumerateInstances(parsePath(className), properties);
}

std::vector<Instance> ObjectManager::enumerateInstances(const Path& classPath, const PropertyList& properties) {
    // Any instance here settles the request and no provider is asked. The property list is not
    // applied to these.
    if (auto own = _hypervisor->instances(classPath); !own.empty()) {
        return own;
    }
    // The temporary PropertyNames lives until the end of the whole statement, so its array
    // outlasts the calls to the providers.
    return askClasses(&CMPIInstanceMIFT::enumerateInstances, classPath, PropertyNames(properties).get()).instances;
}

std::vector<Path> ObjectManager::names(std::string_view className) {
    const Path classPath = parsePath(className);
    std::vector<Path> own;
    std::ranges::transform(_hypervisor->instances(classPath), std::back_inserter(own), &Instance::path);
    // Falls back to the providers in the same way as enumerateInstances.
    return own.empty() ? askClasses(&CMPIInstanceMIFT::enumerateInstanceNames, classPath).paths : own;
}

Instance ObjectManager::get(const Path& path, const PropertyList& properties) {
    if (const auto own = _hypervisor->instances(path); !own.empty()) {
        // The request may leave out the namespace, so the comparison borrows that of the first
        // instance found.
        const auto found =
            std::ranges::find(own, Path{own[0].path.nameSpace, path.className, path.keys}, &Instance::path);
        // The hypervisor has this class, so a key that does not match is final and is not passed
        // on to a provider.
        if (found == own.end()) {
            throw Error(CMPI_RC_ERR_NOT_FOUND, toText(path));
        }
        return *found;
    }
    PropertyNames wanted(properties);
    return single(ask(providerOf(path), &CMPIInstanceMIFT::getInstance, located(path), wanted.get()).instances, path);
}

Instance ObjectManager::getInstance(const Path& path, const PropertyList& properties) {
    return get(path, properties);
}

void ObjectManager::create(const Instance& instance) {
    // Only the path argument is completed by located and rearranged by incoming; the instance goes
    // to the provider as given. It is passed as a function because only the Call can make and own
    // it.
    ask(providerOf(instance.path), &CMPIInstanceMIFT::createInstance, located(instance.path),
        [&](Call& scope) { return scope.newInstance(instance); });
}

void ObjectManager::modify(const Instance& instance) {
    const auto modified = [&](Call& scope) { return scope.newInstance(instance); };
    // The null in last place is the property list, so the provider is given no restriction to
    // certain properties.
    ask(providerOf(instance.path), &CMPIInstanceMIFT::modifyInstance, located(instance.path), modified, nullptr);
}

void ObjectManager::remove(const Path& path) {
    ask(providerOf(path), &CMPIInstanceMIFT::deleteInstance, located(path));
}

std::vector<Instance> ObjectManager::query(std::string_view className, const std::string& text,
                                           const std::string& language) {
    // Both texts are passed as pointers into the parameters, which outlive the calls.
    return askClasses(&CMPIInstanceMIFT::execQuery, parsePath(className), text.c_str(), language.c_str()).instances;
}

// Associations.

std::vector<Instance> ObjectManager::associators(const Path& path, const Filters& filters,
                                                 const PropertyList& properties) {
    return askNamespace(&CMPIAssociationMIFT::associators, path, orNull(filters.associationClass),
                        orNull(filters.resultClass), orNull(filters.role), orNull(filters.resultRole),
                        PropertyNames(properties).get())
        .instances;
}

std::vector<Path> ObjectManager::associatorNames(const Path& path, const Filters& filters) {
    return askNamespace(&CMPIAssociationMIFT::associatorNames, path, orNull(filters.associationClass),
                        orNull(filters.resultClass), orNull(filters.role), orNull(filters.resultRole))
        .paths;
}

std::vector<Instance> ObjectManager::references(const Path& path, const Filters& filters,
                                                const PropertyList& properties) {
    // This CMPI function takes only a result class and a role, so the association class and the
    // result role of the filters play no part. The same holds for referenceNames.
    return askNamespace(&CMPIAssociationMIFT::references, path, orNull(filters.resultClass), orNull(filters.role),
                        PropertyNames(properties).get())
        .instances;
}

std::vector<Path> ObjectManager::referenceNames(const Path& path, const Filters& filters) {
    return askNamespace(&CMPIAssociationMIFT::referenceNames, path, orNull(filters.resultClass), orNull(filters.role))
        .paths;
}

bool ObjectManager::isA(std::string_view className, std::string_view ancestor) const {
    return _registration.isA(className, ancestor);
}

// Methods and worker passes.

MethodResult ObjectManager::invoke(const Path& path, const std::string& method, const Properties& in) {
    Provider& provider = providerOf(path);
    const Path target = located(path);
    Properties out;
    Returned returned = call<CMPIMethodMI>(provider, [&](CMPIMethodMI* mi, Call& scope) {
        CMPIArgs* outArgs = scope.newArgs({});
        const CMPIStatus status = mi->ft->invokeMethod(mi, scope.context(), scope.result(), scope.incoming(target),
                                                       method.c_str(), scope.newArgs(in), outArgs);
        // Copied inside the body, because outArgs belongs to the scope and is gone once call
        // returns.
        out = contentOf(outArgs);
        return status;
    });
    requireDone(returned, provider);
    // A method must return exactly one value; single refuses none or several.
    return {single(std::move(returned.values), target), std::move(out)};
}

MethodResult ObjectManager::invokeMethod(const Path& path, const std::string& method, const Properties& in) {
    return invoke(path, method, in);
}

std::vector<Worker> ObjectManager::workers(std::string_view provider) {
    std::vector<Worker> found;
    for (const RegisteredClass& each : _registration.classes()) {
        // Workers are recognised by their class name alone: the autostart prefix and this
        // provider.
        if (each.provider != provider || !each.name.starts_with(autostartPrefix)) {
            continue;
        }
        // Each instance gives one worker. Its target has the namespace that the instance names and
        // the autostart class itself, without keys, and both intervals are taken as seconds.
        for (const Instance& autostart : instances(each.name)) {
            found.push_back({{autostart["WorkerMethodNameSpace"].string(), each.name},
                             std::chrono::seconds(autostart["WorkerPollInterval"].number()),
                             std::chrono::seconds(autostart["WorkerPollIntervalStagger"].number())});
        }
    }
    return found;
}

void ObjectManager::work(const Worker& worker) {
    const Value outcome = invoke(worker.target, "PerformWork").value;
    // Only a return value of 0 counts as success, even if the call itself had a good status.
    if (outcome.number() != 0) {
        throw Error(CMPI_RC_ERR_FAILED, "PerformWork of " + worker.target.className + " returned " + toText(outcome));
    }
}

void ObjectManager::pass(std::string_view provider) {
    // Going through providerNamed makes an unknown provider an error, where workers alone would
    // find nothing. The list is complete before the first worker runs.
    for (const Worker& worker : workers(providerNamed(provider).name())) {
        work(worker);
    }
}

void ObjectManager::pass() {
    for (const std::string& provider : providers()) {
        pass(provider);
    }
}

// Indications.

void ObjectManager::request(std::string_view provider, IndicationRequest step) {
    // These two steps concern the provider as a whole and are asked once. The others are asked
    // once for each indication class, and not at all if it has none.
    if (step == IndicationRequest::Enable || step == IndicationRequest::Disable) {
        call<CMPIIndicationMI>(providerNamed(provider), [step](CMPIIndicationMI* mi, Call& scope) {
            const auto slot =
                step == IndicationRequest::Enable ? mi->ft->enableIndications : mi->ft->disableIndications;
            return slot(mi, scope.context());
        });
        return;
    }
    std::vector<Path> paths;
    for (const RegisteredClass& each : _registration.classes()) {
        if (each.provider == provider && each.kind == ClassKind::Indication) {
            paths.push_back({each.nameSpace, each.name});
        }
    }
    for (const Path& path : paths) {
        call<CMPIIndicationMI>(providerNamed(provider), [&](CMPIIndicationMI* mi, Call& scope) {
            // First and last are found by comparing addresses within paths. With classes A, B and
            // C, first is true for A and last for C; a single class gets both.
            return filterStep(step, mi, scope, path, &path == &paths.front(), &path == &paths.back());
        });
    }
}

void ObjectManager::indicationsOn() {
    for (const std::string& provider : providers()) {
        // Filters are activated before indications are enabled, so a provider already has its
        // filters when it may begin to send.
        request(provider, IndicationRequest::ActivateFilter);
        request(provider, IndicationRequest::Enable);
    }
}

void ObjectManager::indicationsOff() {
    for (const std::string& provider : providers()) {
        // The filters go first here too, and the provider is disabled once its last one is gone.
        request(provider, IndicationRequest::DeactivateFilter);
        request(provider, IndicationRequest::Disable);
    }
}

void ObjectManager::deliverIndication(const Instance& indication) {
    // The exception reaches the provider as a failed status, by way of perform in the broker. The
    // listener hears nothing, and new journal entries wait for the next drain.
    if (_refuseDeliveries) {
        throw Error(CMPI_RC_ERR_FAILED, "the delivery was refused");
    }
    // Journal entries written before the indication are told ahead of it, which keeps effect and
    // indication in order.
    _journal->drain(_listener, &indication);
}

// The life of providers.

void ObjectManager::start(std::string_view provider) {
    // The interface is asked for and let go at once; what matters is what the provider does in
    // between, which the drain then tells.
    providerNamed(provider).interface<CMPIInstanceMI>();
    _journal->drain(_listener);
}

CMPIrc ObjectManager::cleanUpIdle(std::string_view provider) {
    // Handed back without check, so that a code other than OK is an answer for the caller and not
    // an exception.
    const CMPIrc answer = providerNamed(provider).cleanUpIdle();
    _journal->drain(_listener);
    return answer;
}

// Backwards, so that a provider can still reach those that come before it.
void ObjectManager::shutdown() {
    std::for_each(_providers.rbegin(), _providers.rend(), [](const auto& provider) { provider->shutDown(); });
    // Tells what the providers did to the hardware while they were shutting down.
    _journal->drain(_listener);
}

}  // namespace host
