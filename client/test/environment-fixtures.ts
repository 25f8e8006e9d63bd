import type { DeploymentTarget, Environment } from '@vantor/contract';
import { fixedIds, nextId } from './deployment-fixtures';

/** An active development environment of the fixed project; every field can be replaced. */
export function environment(overrides: Partial<Environment> = {}): Environment {
  return {
    id: overrides.id ?? nextId(),
    project_id: fixedIds.project,
    name: 'Development',
    slug: 'development',
    kind: 'development',
    status: 'active',
    branch: 'main',
    commit_sha: 'a1b2c3d4e5f60718293a4b5c6d7e8f9012345678',
    url: 'https://development.preview.example',
    deployment_target_id: null,
    auto_deploy: true,
    protected: false,
    last_deployed_at: '2025-03-04T12:00:00Z',
    created_at: '2025-01-01T00:00:00Z',
    updated_at: '2025-02-01T00:00:00Z',
    ...overrides,
  };
}

/** A docker target of the fixed project. */
export function deploymentTarget(overrides: Partial<DeploymentTarget> = {}): DeploymentTarget {
  return {
    id: overrides.id ?? nextId(),
    project_id: fixedIds.project,
    name: 'Primary host',
    kind: 'docker',
    config: { registry: 'registry.example', image: 'corvane/orbisco', host: 'prod-1.example' },
    strategy: 'rolling',
    created_at: '2025-01-01T00:00:00Z',
    ...overrides,
  };
}
