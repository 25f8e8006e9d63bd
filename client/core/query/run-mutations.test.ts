import { MutationObserver } from '@tanstack/react-query';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { stubApi, type StubAnswer } from '../../test/api-stub';
import { deployment, fixedIds } from '../../test/deployment-fixtures';
import { createTestQueryClient } from '../../test/render-with-providers';
import { queryKeys } from './query-keys';
import { START_DEPLOYMENT, startDeploymentMutation, type DeploymentRequest } from './run-mutations';

afterEach(() => vi.unstubAllGlobals());

function start(request: DeploymentRequest, answer: StubAnswer) {
  const requests = stubApi({ [`POST /environments/${fixedIds.environment}/deploy`]: () => answer });
  const queryClient = createTestQueryClient();
  queryClient.setQueryData(queryKeys.deployments.list({}), {});
  const observer = new MutationObserver(queryClient, startDeploymentMutation(queryClient));
  return { requests, queryClient, run: observer.mutate(request) };
}

describe('startDeploymentMutation', () => {
  it.each([
    ['the branch head', { branch: 'main' }, { branch: 'main' }],
    [
      'one commit',
      { branch: 'main', commitSha: 'c0ffee' },
      { branch: 'main', commit_sha: 'c0ffee' },
    ],
  ])('asks for %s', async (_name, choice, body) => {
    const { requests, run } = start(
      { environmentId: fixedIds.environment, ...choice },
      { status: 201, body: deployment() },
    );
    await run;
    expect(requests.map((request) => request.body)).toEqual([body]);
  });

  it.each([
    ['no body', { status: 201 }],
    ['a body without an id', { status: 201, body: { status: 'queued' } }],
  ])('fails on an answer with %s, and still refreshes', async (_name, answer) => {
    const { queryClient, run } = start(
      { environmentId: fixedIds.environment, branch: 'main' },
      answer,
    );
    await expect(run).rejects.toThrow('The API answered without a deployment.');
    expect(queryClient.getQueryState(queryKeys.deployments.list({}))?.isInvalidated).toBe(true);
  });

  it('is listed under one key while it runs, whoever started it', async () => {
    const { queryClient, run } = start(
      { environmentId: fixedIds.environment, branch: 'feat/retry' },
      { status: 201, body: deployment() },
    );
    const pending = queryClient
      .getMutationCache()
      .findAll({ mutationKey: START_DEPLOYMENT, status: 'pending' });
    expect(pending.map((mutation) => mutation.state.variables)).toEqual([
      { environmentId: fixedIds.environment, branch: 'feat/retry' },
    ]);
    await run;
  });
});
