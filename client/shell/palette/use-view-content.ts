import type { PaletteItem, PaletteViewId } from './palette-item';
import {
  branchItems,
  deploymentItems,
  deployItems,
  environmentItems,
  pullRequestItems,
  repositoryItems,
  settingsItems,
  type ChoiceActions,
} from './palette-views';
import { listState, type ListState, type usePaletteLists } from './use-palette-data';

const settled: ListState = { loading: false, error: null, retry: () => undefined };

/** The items of the open view and the state of the list behind them. */
export function useViewContent(
  view: PaletteViewId | null,
  lists: ReturnType<typeof usePaletteLists>,
  act: ChoiceActions,
): { items: readonly PaletteItem[]; state: ListState } {
  switch (view) {
    case null:
      return { items: [], state: settled };
    case 'settings':
      return { items: settingsItems(act), state: settled };
    case 'repositories':
      return {
        items: repositoryItems(lists.repositories.data ?? [], act),
        state: listState(lists.repositories),
      };
    case 'branches':
      return {
        items: branchItems(lists.branches.data ?? [], act),
        state: listState(lists.branches),
      };
    case 'pull-requests':
      return {
        items: pullRequestItems(lists.pullRequests.data ?? [], act),
        state: listState(lists.pullRequests),
      };
    case 'deploy':
      return {
        items: deployItems(lists.environments.data ?? [], act),
        state: listState(lists.environments),
      };
    case 'environments':
      return {
        items: environmentItems(lists.environments.data ?? [], act),
        state: listState(lists.environments),
      };
    case 'deployments':
      return {
        items: deploymentItems(lists.deployments.data ?? [], act),
        state: listState(lists.deployments),
      };
  }
}
