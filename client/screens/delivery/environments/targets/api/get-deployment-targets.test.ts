import { afterEach, describe, expect, it, vi } from 'vitest';
import { stubApi } from '../../../../../test/api-stub';
import { createTestQueryClient } from '../../../../../test/render-with-providers';
import { pageOf } from '../../../../../test/deployment-fixtures';
import { deploymentTarget } from '../../../../../test/environment-fixtures';
import { deploymentTargetsQuery, withoutSecrets } from './get-deployment-targets';

describe('targets as they are kept', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('drop every secret a server echoes before the list reaches the cache', async () => {
    const echoed = deploymentTarget({
      kind: 'vantor_agent',
      config: { agent_url: 'https://a.example:9443', token: 'vat_live_secret', secret: 'whsec_x' },
    });
    stubApi({ 'GET /deployment-targets': () => pageOf([echoed]) });
    const queryClient = createTestQueryClient();
    const targets = await queryClient.fetchQuery(deploymentTargetsQuery(echoed.project_id));
    expect(targets[0]?.config).toEqual({ agent_url: 'https://a.example:9443' });
    expect(
      JSON.stringify(
        queryClient
          .getQueryCache()
          .getAll()
          .map((q) => q.state.data),
      ),
    ).not.toMatch(/vat_live_secret|whsec_x/);
  });

  it.each([null, 'text', ['token'], { host: 'h' }])('leave a config of %j as it is', (config) => {
    const target = deploymentTarget({ config });
    expect(withoutSecrets(target)).toBe(target);
  });
});
