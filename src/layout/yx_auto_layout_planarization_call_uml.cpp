// The plain planarization layout call: OGDF's UML planarization with orthogonal edges, configured as
// the layout runs use it.

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/planarity/EmbedderMinDepthMaxFaceLayers.h>
#include <ogdf/planarity/FastPlanarSubgraph.h>
#include <ogdf/uml/OrthoLayoutUML.h>
#include <ogdf/uml/PlanarizationLayoutUML.h>
#include <ogdf/uml/SubgraphPlanarizerUML.h>
#include <ogdf/uml/FixedEmbeddingInserterUML.h>

#include <algorithm>

void yxCallPlanarizationLayoutUML(ogdf::GraphAttributes& attributes, double separation, int subgraphRuns,
                                  double inserterTimeLimit);

void yxCallPlanarizationLayoutUML(ogdf::GraphAttributes& attributes, double separation, int subgraphRuns,
                                  double inserterTimeLimit)
{
    // Each option adopts the module it is given.
    ogdf::PlanarizationLayoutUML layout;
    auto* crossMin = new ogdf::SubgraphPlanarizerUML;
    auto* subgraph = new ogdf::FastPlanarSubgraph;
    subgraph->runs(std::max(1, subgraphRuns));
    // Everything runs on the caller's thread.
    subgraph->maxThreads(1);
    crossMin->setSubgraph(subgraph);
    // The inserter over the embedding at hand: the one that varies the embedding answers differently
    // from one call to the next for the same graph and seed, and a layout must depend on its diagram only.
    auto* inserter = new ogdf::FixedEmbeddingInserterUML;
    inserter->removeReinsert(ogdf::rrAll);
    // Remove-reinsert stops improving the insertion after the limit; the result stays a valid
    // planarization.
    inserter->timeLimit(inserterTimeLimit);
    crossMin->setInserter(inserter);
    crossMin->maxThreads(1);
    layout.setCrossMin(crossMin);
    layout.setEmbedder(new ogdf::EmbedderMinDepthMaxFaceLayers);
    auto* ortho = new ogdf::OrthoLayoutUML;
    ortho->separation(separation);
    ortho->cOverhang(0.6);
    ortho->setOptions(ogdf::umlOpScale | ogdf::umlOpProg);
    layout.setPlanarLayouter(ortho);
    layout.call(attributes);
    // The plain layout leaves repeated and collinear bend points.
    attributes.removeUnnecessaryBendsHV();
}
