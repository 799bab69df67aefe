#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace shapes {

struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Padding first so that the second base sits at a non-zero offset and casts must adjust.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1, 2, 3};
};

struct Polygon : Padding, IShape {
    int corners = 3;
    std::vector<std::string> calls;
    int Corners() const override { return corners; }
    void Reset() { calls.push_back("Reset"); }
    void SetCorners(int n) { corners = n; }
};

struct Square : Polygon, INamed {
    Square() { corners = 4; }
    std::string Name() const override { return "square"; }
    void Label(const std::string& text) { calls.push_back("Label " + text); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Flag(bool b) noexcept { calls.push_back(b ? "Flag on" : "Flag off"); }
};

struct Circle : IShape {
    int Corners() const override { return 0; }
};

template <class T>
struct Box {
    struct Inner {};
};

struct NeedsArgument {
    explicit NeedsArgument(int) {}
};

}  // namespace shapes

namespace other {
struct Square {};
}  // namespace other

namespace {

using meta::CallResult;

struct RegistryTest : ::testing::Test {
    meta::Registry registry;

    void SetUp() override {
        registry.Type<shapes::Polygon>()
            .Implements<shapes::IShape>()
            .Method("Reset", &shapes::Polygon::Reset)
            .Method("SetCorners", &shapes::Polygon::SetCorners);
        registry.Type<shapes::Square>()
            .Base<shapes::Polygon>()
            .Implements<shapes::INamed>()
            .Method("Label", &shapes::Square::Label)
            .Method("Scale", &shapes::Square::Scale)
            .Method("Flag", &shapes::Square::Flag);
    }
};

TEST(TypeNameTest, FullAndShortNames) {
    EXPECT_EQ(meta::FullTypeName<shapes::Square>(), "shapes::Square");
    EXPECT_EQ(meta::FullTypeName<int>(), "int");
    EXPECT_EQ(meta::FullTypeName<shapes::Box<other::Square>::Inner>(),
              "shapes::Box<other::Square>::Inner");
    EXPECT_EQ(meta::ShortTypeName("shapes::Box<other::Square>::Inner"), "Inner");
    EXPECT_EQ(meta::ShortTypeName("shapes::Box<other::Square>"), "Box<other::Square>");
    EXPECT_EQ(meta::ShortTypeName("Plain"), "Plain");
}

TEST_F(RegistryTest, FindsByTypeAndByName) {
    const meta::TypeInfo* square = registry.Find<shapes::Square>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->FullName(), "shapes::Square");
    EXPECT_EQ(square->ShortName(), "Square");
    EXPECT_EQ(registry.FindByName("shapes::Square"), square);
    EXPECT_EQ(registry.FindByName("Square"), square);
    EXPECT_EQ(registry.FindByName("Polygon"), registry.Find<shapes::Polygon>());
    EXPECT_EQ(registry.FindByName("Hexagon"), nullptr);
    EXPECT_EQ(registry.Find<shapes::IShape>(), nullptr);
}

TEST_F(RegistryTest, ShortNameSharedByTwoTypesFindsNeither) {
    registry.Type<other::Square>();
    EXPECT_EQ(registry.FindByName("Square"), nullptr);
    EXPECT_EQ(registry.FindByName("other::Square"), registry.Find<other::Square>());
    EXPECT_EQ(registry.FindByName("shapes::Square"), registry.Find<shapes::Square>());
}

TEST_F(RegistryTest, RegisteringAgainReopensTheEntry) {
    const meta::TypeInfo* before = registry.Find<shapes::Square>();
    const meta::TypeInfo& again = registry.Type<shapes::Square>().Info();
    EXPECT_EQ(&again, before);
    EXPECT_TRUE(again.HasMethod("Label"));
}

TEST_F(RegistryTest, NameConflictsAreProgrammingErrors) {
    EXPECT_THROW(registry.Type<other::Square>("shapes::Square"), std::logic_error);
    EXPECT_THROW(registry.Type<shapes::Square>("renamed::Square"), std::logic_error);
    registry.Type<other::Square>("elsewhere::Block");
    EXPECT_EQ(registry.FindByName("Block"), registry.Find<other::Square>());
}

TEST_F(RegistryTest, CastsAdjustPointersAlongBasesAndInterfaces) {
    shapes::Square square;
    const meta::TypeInfo& info = *registry.Find<shapes::Square>();
    void* self = &square;
    // IShape is recorded on Polygon only: reached through the registered base.
    EXPECT_EQ(info.CastTo(self, typeid(shapes::IShape)), static_cast<shapes::IShape*>(&square));
    EXPECT_EQ(info.CastTo(self, typeid(shapes::INamed)), static_cast<shapes::INamed*>(&square));
    EXPECT_EQ(info.CastTo(self, typeid(shapes::Polygon)), static_cast<shapes::Polygon*>(&square));
    EXPECT_NE(static_cast<void*>(static_cast<shapes::IShape*>(&square)), self);
    EXPECT_EQ(info.CastTo(self, typeid(shapes::Square)), self);
    EXPECT_EQ(info.CastTo(self, typeid(shapes::Padding)), nullptr);  // never recorded
    EXPECT_TRUE(info.Is(typeid(shapes::IShape)));
    EXPECT_FALSE(info.Is(typeid(other::Square)));
    EXPECT_FALSE(registry.Find<shapes::Polygon>()->Is(typeid(shapes::INamed)));
}

TEST_F(RegistryTest, ImplementersFollowLaterRegistrations) {
    const auto implementers = [&](std::type_index target) {
        std::vector<std::string> names;
        for (const meta::TypeInfo* type : registry.Implementers(target))
            names.push_back(type->ShortName());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(implementers(typeid(shapes::IShape)), (Names{"Polygon", "Square"}));
    EXPECT_EQ(implementers(typeid(shapes::Polygon)), Names{"Square"});  // not itself
    EXPECT_EQ(implementers(typeid(shapes::Padding)), Names{});
    // A new type, and an interface recorded on a type after the first lookup, are both found.
    registry.Type<shapes::Circle>();
    EXPECT_EQ(implementers(typeid(shapes::IShape)), (Names{"Polygon", "Square"}));
    registry.Type<shapes::Circle>().Implements<shapes::IShape>();
    EXPECT_EQ(implementers(typeid(shapes::IShape)), (Names{"Polygon", "Square", "Circle"}));
}

TEST_F(RegistryTest, FactoryMakesInstancesViewedThroughRecordedTypes) {
    const meta::TypeInfo& info = *registry.Find<shapes::Square>();
    ASSERT_TRUE(info.CanCreate());
    std::shared_ptr<shapes::IShape> shape = info.CreateShared<shapes::IShape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Corners(), 4);
    std::unique_ptr<shapes::INamed> named = info.Create<shapes::INamed>();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "square");
    EXPECT_EQ(info.Create<shapes::Padding>(), nullptr);
    EXPECT_NE(info.CreateShared(), nullptr);

    registry.Type<shapes::NeedsArgument>();
    EXPECT_FALSE(registry.Find<shapes::NeedsArgument>()->CanCreate());
    EXPECT_EQ(registry.Find<shapes::NeedsArgument>()->CreateShared(), nullptr);
}

TEST_F(RegistryTest, MethodsByName) {
    struct Case {
        const char* method;
        meta::Arg arg;
        CallResult result;
        std::string call;  // what the square records, empty for none
    };
    const std::vector<Case> cases = {
        {"Reset", {}, CallResult::Called, "Reset"},  // inherited from the base
        {"Reset", 5, CallResult::Called, "Reset"},   // no parameter: argument ignored
        {"Label", std::string("hi"), CallResult::Called, "Label hi"},
        {"Label", 3, CallResult::BadArgument, ""},
        {"Label", {}, CallResult::BadArgument, ""},
        {"Scale", 2, CallResult::Called, "Scale 2.000000"},  // int widens to float
        {"Scale", 0.5, CallResult::Called, "Scale 0.500000"},
        {"Flag", true, CallResult::Called, "Flag on"},
        {"Flag", 1, CallResult::BadArgument, ""},
        {"Jump", {}, CallResult::NoMethod, ""},
    };
    for (const Case& c : cases) {
        shapes::Square square;
        shapes::IShape& asShape = square;  // the caller holds some base; the dynamic type decides
        EXPECT_EQ(registry.Call(asShape, c.method, c.arg), c.result) << c.method;
        EXPECT_EQ(square.calls,
                  c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << c.method;
    }
}

TEST_F(RegistryTest, IntegerParametersTakeOnlyWholeNumbers) {
    shapes::Polygon polygon;
    EXPECT_EQ(registry.Call(polygon, "SetCorners", 6.0), CallResult::Called);
    EXPECT_EQ(polygon.corners, 6);
    EXPECT_EQ(registry.Call(polygon, "SetCorners", 6.5f), CallResult::BadArgument);
    EXPECT_EQ(registry.Call(polygon, "SetCorners", 1e30), CallResult::BadArgument);
    EXPECT_EQ(polygon.corners, 6);
}

TEST_F(RegistryTest, UnregisteredDynamicTypeHasNoMethods) {
    struct Triangle : shapes::Polygon {};
    Triangle triangle;
    shapes::Polygon& polygon = triangle;
    EXPECT_EQ(registry.Call(polygon, "Reset"), CallResult::NoType);
}

// Injection points and PostConstruct are found on the type itself.
struct Service {};
struct Client {
    Service* service = nullptr;
    std::shared_ptr<Service> shared;
    int level = 0;
    int posts = 0;
    template <class I>
    void Inject(I& in) {
        in(service);
        in(shared, "main");
        in.Optional(level);
    }
    void PostConstruct() { ++posts; }
};

struct FakeInjector : meta::InjectVisitor {
    Service service;
    std::shared_ptr<Service> owned = std::make_shared<Service>();
    int level = 7;
    std::vector<std::string> asked;

protected:
    meta::Resolved Resolve(const meta::InjectRequest& request) override {
        asked.push_back(std::string(request.name) + (request.required ? "!" : "?") +
                        (request.keepsOwner ? "+" : ""));
        if (request.key == typeid(Service) && request.name.empty()) return {&service, nullptr};
        if (request.key == typeid(Service)) return {owned.get(), owned};
        if (request.key == typeid(int)) return {&level, nullptr};
        return {};
    }
};

TEST(RegistryInjectTest, VisitsInjectionPointsAndPostConstruct) {
    meta::Registry registry;
    registry.Type<Client>("Client");
    const meta::TypeInfo& info = *registry.Find<Client>();
    ASSERT_TRUE(info.HasInject());
    ASSERT_TRUE(info.HasPostConstruct());
    EXPECT_FALSE(info.HasFields());

    Client client;
    FakeInjector injector;
    info.Inject(&client, injector);
    info.PostConstruct(&client);
    EXPECT_EQ(client.service, &injector.service);
    EXPECT_EQ(client.shared, injector.owned);
    EXPECT_EQ(client.level, 7);
    EXPECT_EQ(client.posts, 1);
    EXPECT_EQ(injector.asked, (std::vector<std::string>{"!", "main!+", "?+"}));

    registry.Type<Service>("Service");
    EXPECT_FALSE(registry.Find<Service>()->HasInject());
}

}  // namespace
